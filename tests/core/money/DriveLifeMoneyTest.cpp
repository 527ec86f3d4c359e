/*
 * Checks the money results of a drive's life against hand-worked figures: net present value, rate
 * of return and discounted payback. One table of lives feeds two tests: the first compares the
 * three results with it, the second puts the found rate back as the discount rate, where the value
 * must vanish. The last test pins the payback's fraction of a year.
 */
#include "core/money/DriveLifeMoney.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fvx {
namespace {

struct LifeCase {
  const char* name;
  DriveLife life;
  // The first year's saving is not raised by the price: 3000 * (1 + 1.1 + 1.21) - 12000 = -2070.
  double netPresentValue;
  std::optional<double> rateOfReturn;  // to 0.0005
  LifePayback payback;                 // years to 0.05
};

// Worked by hand with a calculator's annuity factors.
const LifeCase kCases[] = {
    {"ten years at 8 %", {12000, 3000, 10, 0.08, 0}, 8130.245, 0.2141, {LifePaybackKind::Years, 5.0}},
    {"no discount: the plain sum", {12000, 3000, 10, 0, 0}, 18000, 0.2141, {LifePaybackKind::Years, 4.0}},
    {"a rising price", {12000, 3000, 3, 0, 0.10}, -2070, -0.0865, {LifePaybackKind::Never, 0}},
    {"paid back in the last year", {5000, 1000, 5, 0, 0}, 0, 0, {LifePaybackKind::Years, 5.0}},
    {"nothing to pay", {0, 1000, 5, 0.05, 0}, 4329.477, std::nullopt, {LifePaybackKind::Immediately, 0}},
    {"nothing saved", {1000, 0, 5, 0.05, 0}, -1000, std::nullopt, {LifePaybackKind::Never, 0}},
    {"a loss every year", {1000, -100, 5, 0.05, 0}, -1432.948, std::nullopt, {LifePaybackKind::Never, 0}},
};

TEST(DriveLifeMoneyTest, ValueRateAndPaybackOfEachLife) {
  for (const LifeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(NetPresentValue(c.life), c.netPresentValue, 0.001);
    const std::optional<double> rate = InternalRateOfReturn(c.life);
    // Must stop on a mismatch, since the block below reads the expected rate, which may be empty.
    ASSERT_EQ(rate.has_value(), c.rateOfReturn.has_value());
    if (rate) {
      EXPECT_NEAR(*rate, *c.rateOfReturn, 0.0005);
    }
    const LifePayback payback = DiscountedPayback(c.life);
    EXPECT_EQ(payback.kind, c.payback.kind);
    EXPECT_NEAR(payback.years, c.payback.years, 0.05);
  }
}

TEST(DriveLifeMoneyTest, TheRateOfReturnLeavesNoValue) {
  for (const LifeCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> rate = InternalRateOfReturn(c.life);
    if (!rate) continue;
    DriveLife atRate = c.life;
    atRate.discountRate = *rate;
    EXPECT_NEAR(NetPresentValue(atRate), 0, 1e-6);
  }
}

TEST(DriveLifeMoneyTest, ThePaybackIsInterpolatedWithinItsYear) {
  // Discounted at 8 %, 11,978.11 is back after five years and 1,890.51 comes in the sixth.
  const LifePayback payback = DiscountedPayback({12000, 3000, 10, 0.08, 0});
  // About 5.0116 years; the table's tolerance of 0.05 would also accept a plain 5.
  EXPECT_NEAR(payback.years, 5 + (12000 - 11978.1301) / 1890.5087, 1e-6);
}

}  // namespace
}  // namespace fvx
