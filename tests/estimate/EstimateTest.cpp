#include "core/estimate/Estimate.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WorkedExampleInputs.h"

namespace fvx {
namespace {

using M = ComparedMethod;

std::vector<M> CostOrder(const Estimate& e) {
  std::vector<M> order;
  for (const ListedCost& cost : e.costList) order.push_back(cost.method);
  return order;
}

std::vector<M> SavingOrder(const Estimate& e) {
  std::vector<M> order;
  for (const DriveSaving& saving : e.savings) order.push_back(saving.method);
  return order;
}

// The figures as published with the worked example, and as --estimate prints them.
TEST(Estimate, WorkedExample) {
  const Estimate e = EstimateOf(WorkedExample());
  ASSERT_TRUE(e.complete);
  EXPECT_EQ(e.annualHours, 8760);
  EXPECT_EQ(e.totalHours, 8760);
  EXPECT_EQ(e.FiguresOf(M::Drive)->hourCost, (StepArray{12.14, 8.85, 6.21, 4.16, 2.62, 1.52, 0.78, 0.33, 0.1, 0.01}));
  EXPECT_EQ(e.FiguresOf(M::InletVane)->hourCost,
            (StepArray{11.77, 10.6, 9.42, 8.24, 7.06, 5.89, 4.71, 3.49, 2.35, 1.13}));
  EXPECT_EQ(e.FiguresOf(M::OutletDamper)->hourCost,
            (StepArray{11.77, 11.17, 10.53, 9.85, 9.12, 8.33, 7.45, 6.49, 5.26, 3.57}));
  EXPECT_EQ(CostOrder(e), (std::vector<M>{M::Drive, M::InletVane, M::OutletDamper, M::NoControl}));
  EXPECT_EQ(e.costList[0].annualCost, 22735.704);
  EXPECT_EQ(e.costList[1].annualCost, 56162.112);
  EXPECT_EQ(e.costList[2].annualCost, 75039.912);
  EXPECT_EQ(e.costList[3].annualCost, 103142.08421052633);
  EXPECT_EQ(SavingOrder(e), (std::vector<M>{M::NoControl, M::OutletDamper, M::InletVane}));
  const double savings[] = {80406.38021052633, 52304.208, 33426.407999999996};
  const double years[] = {12000 / savings[0], 12000 / savings[1], 12000 / savings[2]};
  for (std::size_t r = 0; r < 3; ++r) {
    EXPECT_EQ(e.savings[r].saving, savings[r]);
    EXPECT_EQ(e.savings[r].payback, (Payback{PaybackKind::Years, years[r]}));
    EXPECT_EQ(e.savings[r].energy, savings[r] / 0.1);
    EXPECT_EQ(e.savings[r].carbon, savings[r] / 0.1 * static_cast<double>(0.705f));
  }
}

// What a change of the worked example does to the estimate's kinds and blanks.
TEST(Estimate, KindsAndBlanks) {
  struct Case {
    const char* name;
    std::function<void(EstimateInputs&)> change;
    bool complete;
    std::optional<CurveStep> stoppedAt;
    PaybackKind firstPayback;
    bool energy, carbon;
  };
  const Case cases[] = {
      {"as published", [](EstimateInputs&) {}, true, std::nullopt, PaybackKind::Years, true, true},
      // A custom control the fan does not compare still stops every figure.
      {"a zero in an unused custom curve", [](EstimateInputs& in) { in.curves[CurveC2E][9] = 0; }, false,
       CurveStep{CurveC2E, 9}, PaybackKind::None, false, false},
      {"a drive efficiency of 0", [](EstimateInputs& in) { in.curves[CurveVFDE].fill(0); }, false,
       CurveStep{CurveVFDE, 0}, PaybackKind::None, false, false},
      {"a motor efficiency of 0", [](EstimateInputs& in) { in.motorEfficiency = 0; }, false, std::nullopt,
       PaybackKind::None, false, false},
      // The fan finds the curve before the motor; the pump prices no speed control first.
      {"a fan with both", [](EstimateInputs& in) { in.motorEfficiency = 0, in.curves[CurveDE][3] = 0; }, false,
       CurveStep{CurveDE, 3}, PaybackKind::None, false, false},
      {"a pump with both",
       [](EstimateInputs& in) {
         in.application = ApplicationCode::Pump;
         in.motorEfficiency = 0, in.curves[CurveVAE][3] = 0;
       },
       false, std::nullopt, PaybackKind::None, false, false},
      {"a one-time incentive above the drive's cost", [](EstimateInputs& in) { in.incentiveRate = 100; }, true,
       std::nullopt, PaybackKind::Immediately, true, true},
      {"a drive dearer than any control", [](EstimateInputs& in) { in.curves[CurveVFDE].fill(0.1); }, true,
       std::nullopt, PaybackKind::Never, true, true},
      {"no energy price", [](EstimateInputs& in) { in.energyPrice = 0; }, true, std::nullopt, PaybackKind::Never, false,
       false},
      {"no CO2 source", [](EstimateInputs& in) { in.carbonFactor.reset(); }, true, std::nullopt, PaybackKind::Years,
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EstimateInputs in = WorkedExample();
    c.change(in);
    const Estimate e = EstimateOf(in);
    EXPECT_EQ(e.complete, c.complete);
    EXPECT_EQ(e.stoppedAt, c.stoppedAt);
    ASSERT_FALSE(e.savings.empty());
    EXPECT_EQ(e.savings[0].payback.kind, c.firstPayback);
    EXPECT_EQ(e.savings[0].energy.has_value(), c.energy);
    EXPECT_EQ(e.savings[0].carbon.has_value(), c.carbon);
  }
}

// A blank estimate keeps the list's own order, which the page shows with "-" for every figure.
TEST(Estimate, ABlankEstimateIsNotSorted) {
  EstimateInputs in = WorkedExample();
  in.custom1Compared = in.custom2Compared = true;
  in.curves[CurveC1E][0] = 0;
  const Estimate e = EstimateOf(in);
  EXPECT_EQ(CostOrder(e),
            (std::vector<M>{M::NoControl, M::Drive, M::OutletDamper, M::InletVane, M::Custom1, M::Custom2}));
  EXPECT_EQ(SavingOrder(e), (std::vector<M>{M::NoControl, M::OutletDamper, M::InletVane, M::Custom1, M::Custom2}));
}

TEST(Estimate, APumpComparesTheValveAndTheCustomControlsItChose) {
  EstimateInputs in = WorkedExample();
  in.application = ApplicationCode::Pump;
  in.custom2Compared = true;
  const Estimate e = EstimateOf(in);
  ASSERT_EQ(e.methods.size(), 4u);
  EXPECT_EQ(e.methods[1].method, M::Valve);
  EXPECT_EQ(e.costList.size(), 4u);
  EXPECT_EQ(e.FiguresOf(M::OutletDamper), nullptr);
  EXPECT_NE(e.FiguresOf(M::Custom2), nullptr);
}

TEST(Estimate, AnotherApplicationHasNoFigures) {
  EstimateInputs in = WorkedExample();
  in.application = ApplicationCode::CoolingTower;
  const Estimate e = EstimateOf(in);
  EXPECT_FALSE(e.complete);
  EXPECT_TRUE(e.methods.empty());
  EXPECT_TRUE(e.savings.empty());
}

// With no static share the drive's power is the cube law's to the bit; a share raises it.
TEST(Estimate, TheDrivesPowerFollowsTheStaticShare) {
  EstimateInputs in = WorkedExample();
  const Estimate cube = EstimateOf(in);
  for (int k = 0; k < 10; ++k) {
    const double flow = (10 - k) / 10.0L;
    EXPECT_EQ(cube.FiguresOf(M::Drive)->power[k],
              static_cast<double>((10 - k) / 10.0L * ((10 - k) / 10.0L) * ((10 - k) / 10.0L) * 150))
        << flow;
  }
  in.staticShare = 50;
  const Estimate share = EstimateOf(in);
  EXPECT_EQ(share.FiguresOf(M::Drive)->power[0], 150);
  EXPECT_GT(share.FiguresOf(M::Drive)->power[5], cube.FiguresOf(M::Drive)->power[5]);
  EXPECT_EQ(share.FiguresOf(M::OutletDamper)->power, cube.FiguresOf(M::OutletDamper)->power);
}

// The real system, worked by hand for the 150 HP pump: the motor load sets the design power of
// every method, no speed control too; at 90 % static share through a pump curve of 125 %
// shut-off head the drive needs 0.5193 of it at 40 % flow (not 0.3664 at the best efficiency);
// each step of the drive loses what its curve gives there.
TEST(Estimate, TheDriveRunsOnTheRealSystem) {
  EstimateInputs in = WorkedExample();
  in.application = ApplicationCode::Pump;
  const Estimate plain = EstimateOf(in);
  in.staticShare = 90;
  in.shutoffHead = 125;
  in.motorLoad = 80;
  in.curves[CurveVFDE][6] = 0.9;
  const Estimate real = EstimateOf(in);
  ASSERT_TRUE(real.complete);
  EXPECT_NEAR(real.FiguresOf(M::Drive)->power[6], 0.5193 * 120, 1e-3 * 120);
  EXPECT_NEAR(real.annualCostNoControl, plain.annualCostNoControl * 0.8, 1e-6);
  for (int k = 0; k < 10; ++k)
    EXPECT_NEAR(real.FiguresOf(M::Valve)->power[k], plain.FiguresOf(M::Valve)->power[k] * 0.8, 1e-9);
  // 62.315 HP x 0.7457 x 0.10 / (0.95 x 0.90) = 5.4349, where 0.97 would give 5.04.
  EXPECT_EQ(real.FiguresOf(M::Drive)->hourCost[6], 5.43);
  in.curves[CurveVFDE][6] = 0;
  const Estimate stopped = EstimateOf(in);
  EXPECT_FALSE(stopped.complete);
  EXPECT_EQ(stopped.stoppedAt, (CurveStep{CurveVFDE, 6}));
}

// Savings are ordered in whole currency units: within one unit the method listed first stays
// first, though its saving is a few cents smaller.
TEST(Estimate, SavingsAreOrderedInWholeCurrencyUnits) {
  struct Case {
    double aboveNoControl;  // custom control 1's hour cost over no speed control's
    std::vector<M> order;
  };
  // One hour a year at full flow, where the drive's 12.14 costs more than no speed control's
  // 11.774: a saving of -0.366. 0.07 more stays within the same whole unit, 0.9 more does not.
  const Case cases[] = {{0.07, {M::NoControl, M::Custom1}}, {0.9, {M::Custom1, M::NoControl}}};
  EstimateInputs in = WorkedExample();
  in.hoursPerDay = in.daysPerWeek = in.weeksPerYear = 1;
  in.dutyCycle = {100, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  in.curves[CurveDE][0] = in.curves[CurveIVE][0] = 2;  // the damper and the vane far below, at half the cost
  in.custom1Compared = true;
  const Estimate atOne = EstimateOf(in);
  ASSERT_EQ(atOne.annualHours, 1);
  for (const Case& c : cases) {
    // The control's power is the cube law's over its curve's value.
    in.curves[CurveC1E].fill(atOne.annualCostNoControl / (atOne.annualCostNoControl + c.aboveNoControl));
    const std::vector<M> order = SavingOrder(EstimateOf(in));
    EXPECT_EQ(std::vector<M>(order.begin(), order.begin() + 2), c.order) << c.aboveNoControl;
  }
}

TEST(Payback, SortsImmediatelyFirstThenYearsThenNeverThenBlank) {
  const Payback order[] = {{PaybackKind::Immediately},
                           {PaybackKind::Years, 2.094},
                           {PaybackKind::Years, 12.5},
                           {PaybackKind::Never},
                           {PaybackKind::None}};
  for (std::size_t a = 0; a < std::size(order); ++a) {
    for (std::size_t b = 0; b < std::size(order); ++b) {
      EXPECT_EQ(PaysBackSooner(order[a], order[b]), a < b) << a << " " << b;
    }
  }
}

}  // namespace
}  // namespace fvx
