#include "core/estimate/LifeMoney.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "WorkedExampleInputs.h"
#include "core/estimate/Estimate.h"

namespace fvx {
namespace {

using M = ComparedMethod;

// The worked example with the drive's cost and incentive of `money`.
EstimateInputs WithMoney(const PaybackInputs& money) {
  EstimateInputs in = WorkedExample();
  in.motorPower = money.motorPower;
  in.incentiveRate = money.incentiveRate;
  in.vfdCost = money.vfdCost;
  in.yearlyIncentive = money.yearlyIncentive;
  return in;
}

// The drive's cost and saving as its payback takes them: a one-time incentive lowers the cost, a
// yearly one adds to the saving.
TEST(LifeMoney, TakesTheIncentiveAsThePaybackDoes) {
  struct Case {
    const char* name;
    PaybackInputs payback;
    double netCost, yearlySaving;
  };
  const Case cases[] = {
      {"no incentive", {3000, 150, 0, 12000, false}, 12000, 3000},
      {"one-time", {3000, 150, 20, 12000, false}, 9000, 3000},
      {"yearly", {3000, 150, 2, 12000, true}, 12000, 3300},
      {"one-time above the cost", {3000, 150, 100, 12000, false}, -3000, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DriveLife life = DriveLifeOf(c.payback, {10, 8, 2.5});
    EXPECT_EQ(life.netCost, c.netCost);
    EXPECT_EQ(NetInvestmentOf(c.payback), c.netCost);
    EXPECT_EQ(EstimateOf(WithMoney(c.payback)).netInvestment, c.netCost);
    EXPECT_EQ(life.yearlySaving, c.yearlySaving);
    EXPECT_EQ(life.years, 10);
    EXPECT_EQ(life.discountRate, 0.08);
    EXPECT_EQ(life.priceRise, 0.025);
  }
}

// Net cost 12,000, saving 3,000 a year for 10 years at 8 %: NPV 8,130, IRR 21.4 %, 5.0 years.
TEST(LifeMoney, ThePublishedCheck) {
  const LifeFigures figures = LifeFiguresOf({3000, 150, 0, 12000, false}, {10, 8, 0});
  EXPECT_NEAR(figures.netPresentValue, 8130.24, 0.005);
  ASSERT_TRUE(figures.internalRateOfReturn);
  EXPECT_NEAR(*figures.internalRateOfReturn, 0.2141, 0.0001);
  EXPECT_EQ(figures.discountedPayback.kind, LifePaybackKind::Years);
  EXPECT_NEAR(figures.discountedPayback.years, 5.0, 0.05);
}

// The worked example with a life of 15 years at 6 %, its price rising 2 % a year.
EstimateInputs FanWithLife() {
  EstimateInputs in = WorkedExample();
  in.life = {15, 6, 2};
  return in;
}

// Every compared method has its money over the life; the life is told against the installed
// control when it is compared, else against the largest saving.
TEST(LifeMoney, TheEstimateTellsTheLifeAgainstTheInstalledControl) {
  struct Case {
    const char* name;
    std::function<void(EstimateInputs&)> change;
    std::optional<M> installed;
    M lifeSaving;
  };
  const Case cases[] = {
      {"not given", [](EstimateInputs&) {}, std::nullopt, M::NoControl},
      {"no speed control", [](EstimateInputs& in) { in.installedControl = 1; }, M::NoControl, M::NoControl},
      {"outlet damper", [](EstimateInputs& in) { in.installedControl = 2; }, M::OutletDamper, M::OutletDamper},
      {"inlet vane", [](EstimateInputs& in) { in.installedControl = 3; }, M::InletVane, M::InletVane},
      {"a valve on a fan", [](EstimateInputs& in) { in.installedControl = 4; }, std::nullopt, M::NoControl},
      {"a valve on a pump",
       [](EstimateInputs& in) {
         in.application = ApplicationCode::Pump;
         in.installedControl = 4;
       },
       M::Valve, M::Valve},
      {"a custom control not compared", [](EstimateInputs& in) { in.installedControl = 5; }, std::nullopt,
       M::NoControl},
      {"a custom control compared",
       [](EstimateInputs& in) {
         in.installedControl = 6;
         in.custom2Compared = true;
       },
       M::Custom2, M::Custom2},
      {"a number no control has", [](EstimateInputs& in) { in.installedControl = 7; }, std::nullopt, M::NoControl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EstimateInputs in = FanWithLife();
    c.change(in);
    const Estimate e = EstimateOf(in);
    ASSERT_TRUE(e.complete);
    EXPECT_EQ(e.installed, c.installed);
    ASSERT_NE(e.LifeSaving(), nullptr);
    EXPECT_EQ(e.LifeSaving()->method, c.lifeSaving);
    for (const DriveSaving& saving : e.savings) {
      ASSERT_TRUE(saving.life);
      const PaybackInputs money{saving.saving, in.motorPower, in.incentiveRate, in.vfdCost, in.yearlyIncentive};
      EXPECT_EQ(*saving.life, LifeFiguresOf(money, in.life));
    }
  }
}

// Without a life, or with figures the estimate could not compute, there is no money over it.
TEST(LifeMoney, NoLifeNoFigures) {
  EstimateInputs none = FanWithLife();
  none.life = {};
  EstimateInputs blank = FanWithLife();
  blank.motorEfficiency = 0;
  for (const EstimateInputs& in : {none, blank}) {
    const Estimate e = EstimateOf(in);
    ASSERT_FALSE(e.savings.empty());
    for (const DriveSaving& saving : e.savings) EXPECT_FALSE(saving.life);
  }
}

}  // namespace
}  // namespace fvx
