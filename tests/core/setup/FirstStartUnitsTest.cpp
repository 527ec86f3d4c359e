/*
 * Runs FirstStartUnitsFor over a table of locales and checks both choices it returns, the kilowatt
 * flag and the currency mode. The rows pin the fallbacks too: CHF and JPY have no mode of their
 * own and give the dollar, while a locale with an empty territory gets neither kilowatts nor its
 * currency, even if it reports metric and EUR.
 */
#include "core/setup/FirstStartUnits.h"

#include <gtest/gtest.h>

namespace fvx {
namespace {

TEST(FirstStartUnits, FollowTheLocale) {
  const struct {
    const char* name;
    // Filled in the order language, territory, metric flag, currency code.
    LocaleFacts locale;
    bool kw;
    CurrencyMode currency;
  } cases[] = {
      {"en_US", {"en", "US", false, "USD"}, false, CurrencyMode::Dollar},
      {"en_GB", {"en", "GB", false, "GBP"}, false, CurrencyMode::PoundSterling},
      {"cy_GB", {"cy", "GB", false, "GBP"}, false, CurrencyMode::PoundSterling},
      {"de_DE", {"de", "DE", true, "EUR"}, true, CurrencyMode::Euro},
      {"fr_FR", {"fr", "FR", true, "EUR"}, true, CurrencyMode::Euro},
      {"en_IE", {"en", "IE", true, "EUR"}, true, CurrencyMode::Euro},
      {"de_CH, metric with a currency of its own", {"de", "CH", true, "CHF"}, true, CurrencyMode::Dollar},
      {"ja_JP", {"ja", "JP", true, "JPY"}, true, CurrencyMode::Dollar},
      {"C, which Qt calls metric", {"C", "", true, ""}, false, CurrencyMode::Dollar},
      {"a locale naming no territory", {"de", "", true, "EUR"}, false, CurrencyMode::Dollar},
      {"nothing known", {}, false, CurrencyMode::Dollar},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FirstStartUnits units = FirstStartUnitsFor(c.locale);
    EXPECT_EQ(units.powerUnitsKW, c.kw);
    EXPECT_EQ(units.currencyMode, c.currency);
  }
}

}  // namespace
}  // namespace fvx
