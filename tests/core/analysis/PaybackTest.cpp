/*
 * Checks the payback in two stages: PaybackOf works out the result from the saving, motor power,
 * incentive rate, drive cost and incentive kind, and PaybackTextOf turns it into a text and colour
 * with the separators it is given.
 */
#include "core/analysis/Payback.h"

#include <gtest/gtest.h>

#include "core/format/NumberFormat.h"

namespace fvx {
namespace {

TEST(Payback, EitherIncentiveKind) {
  struct Case {
    const char* name;
    PaybackInputs in;
    const char* text;
    Colour colour;
  };
  // A one-time incentive lowers the cost: (12000 - 150 x 10) / 52304.208 = 0.201. A yearly one
  // raises the saving: 12000 / (-692.04 + 1500) = 14.852. A yearly gain of exactly 0 is "Never", a
  // one-time net cost of exactly 0 "Immediately".
  const Case cases[] = {
      {"one-time, no incentive", {80406.376, 150, 0, 12000, false}, "0.149 Years", colours::Black},
      {"one-time, incentive below the cost", {52304.208, 150, 10, 12000, false}, "0.201 Years", colours::Black},
      {"one-time, incentive above the cost", {52304.208, 150, 100, 12000, false}, "Immediately", colours::Black},
      {"one-time, net cost exactly 0", {100, 120, 100, 12000, false}, "Immediately", colours::Black},
      {"one-time, no saving", {0, 150, 100, 12000, false}, "Never", colours::Red},
      {"one-time, negative saving", {-692.04, 150, 0, 12000, false}, "Never", colours::Red},
      {"yearly, incentive added to the saving", {33426.408, 150, 10, 12000, true}, "0.344 Years", colours::Black},
      {"yearly, incentive outweighs a loss", {-692.04, 150, 10, 12000, true}, "14.852 Years", colours::Black},
      {"yearly, nothing gained", {-1500, 150, 10, 12000, true}, "Never", colours::Red},
      {"yearly, long payback grouped", {1, 0.2, 0, 12000, true}, "12,000.000 Years", colours::Black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PaybackText payback = PaybackTextOf(PaybackOf(c.in), Separators{'.', ','});
    EXPECT_EQ(payback.text, c.text);
    EXPECT_EQ(payback.colour, c.colour);
  }
}

TEST(Payback, UsesTheLocaleDecimalSeparator) {
  EXPECT_EQ(PaybackTextOf(PaybackOf({80406.376, 150, 0, 12000, false}), Separators{',', '.'}).text, "0,149 Years");
}

}  // namespace
}  // namespace fvx
