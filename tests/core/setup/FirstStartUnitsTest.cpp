#include "core/setup/FirstStartUnits.h"

#include <gtest/gtest.h>

namespace fvx {
namespace {

TEST(FirstStartUnits, FollowTheLocale) {
  const struct {
    const char* name;
    LocaleFacts locale;
    bool kw;
    int currency;
  } cases[] = {
      {"en_US", {"en", "US", false, "USD"}, false, 1},
      {"en_GB", {"en", "GB", false, "GBP"}, false, 2},
      {"cy_GB", {"cy", "GB", false, "GBP"}, false, 2},
      {"de_DE", {"de", "DE", true, "EUR"}, true, 0},
      {"fr_FR", {"fr", "FR", true, "EUR"}, true, 0},
      {"en_IE", {"en", "IE", true, "EUR"}, true, 0},
      {"de_CH, metric with a currency of its own", {"de", "CH", true, "CHF"}, true, 1},
      {"ja_JP", {"ja", "JP", true, "JPY"}, true, 1},
      {"C, which Qt calls metric", {"C", "", true, ""}, false, 1},
      {"a locale naming no territory", {"de", "", true, "EUR"}, false, 1},
      {"nothing known", {}, false, 1},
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
