#include "core/analysis/EnergyCalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "WorkedExample.h"

namespace fvx {
namespace {

using test::UseWorkedExample;
using test::WorkedExampleFields;

class EnergyCalculationTest : public ::testing::Test {
 protected:
  void SetUp() override { UseWorkedExample(state); }
  bool Compute(ApplicationCode application) { return ComputeEnergy(state, fields, application); }
  ProjectState state;
  EnergyFieldTexts fields = WorkedExampleFields();
};

void ExpectSteps(const StepArray& actual, const StepArray& expected, double tolerance) {
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE("flow step " + std::to_string(k));
    EXPECT_NEAR(actual[k], expected[k], tolerance);
  }
}

TEST_F(EnergyCalculationTest, WorkedExampleFanFigures) {
  ASSERT_TRUE(Compute(ApplicationCode::Fan));
  EXPECT_EQ(state.AnnualHours, 8760);
  ExpectSteps(state.FanStepHours, {87.6, 175.2, 788.4, 1489.2, 2102.4, 1489.2, 1138.8, 963.6, 525.6, 0}, 1e-9);
  EXPECT_NEAR(state.FanTotalHours, 8760, 1e-9);
  EXPECT_EQ(state.FanDutyCycle, (std::array<int, 10>{1, 2, 9, 17, 24, 17, 13, 11, 6, 0}));
  // Hour costs are stored rounded to hundredths, exactly as their two-decimal text reads back.
  EXPECT_EQ(state.StepHourCostVfdFan, (StepArray{12.14, 8.85, 6.21, 4.16, 2.62, 1.52, 0.78, 0.33, 0.10, 0.01}));
  EXPECT_EQ(state.StepHourCostDamper, (StepArray{11.77, 11.17, 10.53, 9.85, 9.12, 8.33, 7.45, 6.49, 5.26, 3.57}));
  EXPECT_EQ(state.StepHourCostVane, (StepArray{11.77, 10.60, 9.42, 8.24, 7.06, 5.89, 4.71, 3.49, 2.35, 1.13}));
  EXPECT_NEAR(state.AnnualCostVfdFan, 22735.704, 1e-6);
  EXPECT_NEAR(state.AnnualCostDamper, 75039.912, 1e-6);
  EXPECT_NEAR(state.AnnualCostVane, 56162.112, 1e-6);
  EXPECT_NEAR(state.AnnualCostNoControl, 103142.0842, 1e-4);  // shown as 103,142
  // Custom curves of 1.000 carry no drive loss, so they come out cheaper than the VFD.
  EXPECT_NEAR(state.AnnualCostCustom1, 22043.664, 1e-6);
  EXPECT_NEAR(state.AnnualCostCustom2, 22043.664, 1e-6);
  EXPECT_NEAR(state.StepPowerVfdFan[1], 0.729 * 150, 1e-9);
  EXPECT_NEAR(state.StepPowerDamper[1], 0.729 * 150 / 0.7683, 1e-9);
  EXPECT_NEAR(state.StepYearCostVfdFan[0], 12.14 * 87.6, 1e-9);
  EXPECT_TRUE(state.EnergyResultsComplete);
}

TEST_F(EnergyCalculationTest, InputsAreReadFromTheFields) {
  fields.incentiveRate = "100";
  ASSERT_TRUE(Compute(ApplicationCode::Fan));
  EXPECT_EQ(state.HoursPerDay, 24);
  EXPECT_DOUBLE_EQ(state.EnergyPrice, 0.10);
  EXPECT_DOUBLE_EQ(state.MotorPower, 150);
  EXPECT_DOUBLE_EQ(state.MotorEfficiency, 0.95);
  EXPECT_DOUBLE_EQ(state.DriveEfficiency, 0.97);
  EXPECT_DOUBLE_EQ(state.IncentiveRate, 100);
  EXPECT_DOUBLE_EQ(state.VfdCost, 12000);
}

TEST_F(EnergyCalculationTest, OnlyAWholeWeekOfWholeDaysBecomesAYear) {
  struct Case {
    const char* hours;
    const char* days;
    const char* weeks;
    int annual;
  };
  for (const Case& c : {Case{"24", "7", "52", 8760}, Case{"24", "7", "51", 8568}, Case{"8", "5", "52", 2080},
                        Case{"12", "7", "52", 4368}}) {
    SCOPED_TRACE(std::string(c.hours) + " x " + c.days + " x " + c.weeks);
    fields.hoursPerDay = c.hours;
    fields.daysPerWeek = c.days;
    fields.weeksPerYear = c.weeks;
    ASSERT_TRUE(Compute(ApplicationCode::Fan));
    EXPECT_EQ(state.AnnualHours, c.annual);
    EXPECT_NEAR(state.FanTotalHours, c.annual, 1e-9);
  }
}

TEST_F(EnergyCalculationTest, DutyTextsAreReadAsWholeNumbers) {
  struct Case {
    const char* text;
    int duty;
  };
  for (const Case& c : {Case{"12.5", 12}, Case{"", 0}, Case{" 7", 7}, Case{"x", 0}, Case{"1,000", 1000}}) {
    SCOPED_TRACE(c.text);
    state.DutyCycleText[3] = c.text;
    ASSERT_TRUE(Compute(ApplicationCode::Pump));
    EXPECT_EQ(state.PumpDutyCycle[3], c.duty);
  }
}

TEST_F(EnergyCalculationTest, AStepWithoutTimeCostsNothingWhateverItsHourCost) {
  ASSERT_TRUE(Compute(ApplicationCode::Fan));
  EXPECT_GT(state.StepHourCostDamper[9], 0);
  EXPECT_EQ(state.StepYearCostDamper[9], 0);
  EXPECT_EQ(state.StepYearCostVane[9], 0);
}

TEST_F(EnergyCalculationTest, KilowattsTakeTheMotorPowerAsKilowatts) {
  state.PowerUnitsKW = true;
  state.PowerFactor = 1.0;
  fields.motorPower = "100";
  ASSERT_TRUE(Compute(ApplicationCode::Fan));
  EXPECT_NEAR(state.AnnualCostNoControl, 8760 * 100 / 0.95 * 0.10, 1e-6);
  EXPECT_DOUBLE_EQ(state.StepHourCostVfdFan[0], 10.85);  // 100 x 0.1 / (0.95 x 0.97) = 10.8519
}

TEST_F(EnergyCalculationTest, EachApplicationKeepsTheOthersResults) {
  ASSERT_TRUE(Compute(ApplicationCode::Pump));
  const ProjectState afterPump = state;
  EXPECT_NEAR(state.AnnualCostValve, 75039.912, 1e-6);  // the valve curve equals the damper's
  EXPECT_NEAR(state.AnnualCostVfdPump, 22735.704, 1e-6);
  state.EfficiencyCurves[CurveC1E].fill(0.5);
  ASSERT_TRUE(Compute(ApplicationCode::Fan));
  EXPECT_EQ(state.AnnualCostVfdPump, afterPump.AnnualCostVfdPump);
  EXPECT_EQ(state.AnnualCostValve, afterPump.AnnualCostValve);
  EXPECT_EQ(state.PumpDutyCycle, afterPump.PumpDutyCycle);
  EXPECT_EQ(state.StepYearCostValve, afterPump.StepYearCostValve);
  EXPECT_EQ(state.PumpStepHours, afterPump.PumpStepHours);
  EXPECT_NE(state.AnnualCostCustom1, afterPump.AnnualCostCustom1);  // shared: the last computation wins

  const ProjectState afterFan = state;
  state.DutyCycleText[0] = "3";
  state.DutyCycleText[1] = "0";
  ASSERT_TRUE(Compute(ApplicationCode::Pump));
  EXPECT_EQ(state.AnnualCostDamper, afterFan.AnnualCostDamper);
  EXPECT_EQ(state.AnnualCostVfdFan, afterFan.AnnualCostVfdFan);
  EXPECT_EQ(state.FanDutyCycle, afterFan.FanDutyCycle);
  EXPECT_EQ(state.StepPowerVane, afterFan.StepPowerVane);
}

TEST_F(EnergyCalculationTest, AnotherApplicationReadsTheInputsOnly) {
  fields.motorPower = "75";
  EXPECT_TRUE(Compute(ApplicationCode::None));
  EXPECT_DOUBLE_EQ(state.MotorPower, 75);
  EXPECT_DOUBLE_EQ(state.MotorEfficiency, 95);  // not yet turned into a fraction
  EXPECT_EQ(state.AnnualHours, 0);
  EXPECT_EQ(state.AnnualCostVfdFan, 0);
}

TEST(RoundHourCost, HalvesGoAwayFromZero) {
  struct Case {
    long double cost;
    double rounded;
  };
  for (const Case& c : {Case{0.125L, 0.13}, Case{0.375L, 0.38}, Case{2.625L, 2.63}, Case{-0.125L, -0.13},
                        Case{12.1384L, 12.14}, Case{0.0971L, 0.10}, Case{0.0121L, 0.01}, Case{0.004L, 0}}) {
    SCOPED_TRACE(static_cast<double>(c.cost));
    EXPECT_EQ(RoundHourCost(c.cost), c.rounded);
  }
}

// A curve value or efficiency of 0 cannot be divided by: the computation ends at that step.
TEST_F(EnergyCalculationTest, AZeroDivisorEndsTheComputationAtThatStep) {
  ASSERT_TRUE(Compute(ApplicationCode::Fan));
  const ProjectState before = state;
  state.EfficiencyCurves[CurveIVE][3] = 0;
  state.DutyCycleText[0] = "2";
  state.DutyCycleText[1] = "1";
  EXPECT_FALSE(Compute(ApplicationCode::Fan));
  EXPECT_FALSE(state.EnergyResultsComplete);
  EXPECT_EQ(state.FanDutyCycle[0], 2);                               // before the failing step
  EXPECT_DOUBLE_EQ(state.StepPowerDamper[3], 0.343 * 150 / 0.4098);  // written before the vane at 70 %
  EXPECT_EQ(state.StepPowerVane[3], before.StepPowerVane[3]);
  EXPECT_EQ(state.AnnualCostVfdFan, before.AnnualCostVfdFan);  // totals not reached
  for (const double value : state.StepPowerVane) EXPECT_TRUE(std::isfinite(value));

  state.EfficiencyCurves[CurveIVE][3] = 0.49;
  EXPECT_TRUE(Compute(ApplicationCode::Fan));
  EXPECT_TRUE(state.EnergyResultsComplete);
}

// The curve value that stopped the computation is named, so the user can be told where it lies.
TEST_F(EnergyCalculationTest, AStoppedComputationNamesTheCurveValueAtFault) {
  using enum ApplicationCode;
  struct Case {
    const char* name;
    ApplicationCode application;
    int curve;
    int step;
  };
  const Case cases[] = {
      {"an unused custom curve of a fan", Fan, CurveC2E, 9}, {"the damper at 70 %", Fan, CurveDE, 3},
      {"a pump's valve at 100 %", Pump, CurveVAE, 0},        {"custom 1 of a pump", Pump, CurveC1E, 5},
      {"the drive's own efficiency", Fan, CurveVFDE, 0},     {"the drive's efficiency at 40 %", Pump, CurveVFDE, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseWorkedExample(state);
    state.EfficiencyCurves[c.curve][c.step] = 0;
    EXPECT_FALSE(Compute(c.application));
    ASSERT_TRUE(state.StoppedAtCurve.has_value());
    EXPECT_EQ(*state.StoppedAtCurve, (CurveStep{c.curve, c.step}));
    state.EfficiencyCurves[c.curve][c.step] = 0.5;
    EXPECT_TRUE(Compute(c.application));
    EXPECT_FALSE(state.StoppedAtCurve.has_value());
  }
  // A curve value the application does not compute with stops nothing.
  state.EfficiencyCurves[CurveVAE][2] = 0;
  EXPECT_TRUE(Compute(ApplicationCode::Fan));
  // A stop that no curve value caused names none.
  fields.motorEfficiency = "0";
  EXPECT_FALSE(Compute(ApplicationCode::Fan));
  EXPECT_FALSE(state.StoppedAtCurve.has_value());
}

TEST_F(EnergyCalculationTest, APumpResetsItsTotalsBeforeAFailingStepPower) {
  ASSERT_TRUE(Compute(ApplicationCode::Pump));
  state.EfficiencyCurves[CurveVAE][0] = 0;
  EXPECT_FALSE(Compute(ApplicationCode::Pump));
  EXPECT_EQ(state.AnnualCostVfdPump, 0);
  EXPECT_EQ(state.AnnualCostValve, 0);
  EXPECT_NEAR(state.AnnualCostNoControl, 103142.0842, 1e-4);  // shown as 103,142
}

TEST_F(EnergyCalculationTest, ADriveEfficiencyOfZeroStopsAtTheHourCosts) {
  state.EfficiencyCurves[CurveVFDE][0] = 0;
  EXPECT_FALSE(Compute(ApplicationCode::Fan));
  EXPECT_EQ(state.StepHourCostVfdFan[0], 0);
  EXPECT_DOUBLE_EQ(state.StepPowerVfdFan[0], 150);
  fields.motorEfficiency = "0";
  state.EfficiencyCurves[CurveVFDE][0] = 0.97;
  EXPECT_FALSE(Compute(ApplicationCode::Fan));
}

TEST_F(EnergyCalculationTest, AnEnergyPriceOfZeroCostsNothing) {
  fields.energyPrice = "0";
  ASSERT_TRUE(Compute(ApplicationCode::Fan));
  EXPECT_EQ(state.AnnualCostVfdFan, 0);
  EXPECT_EQ(state.AnnualCostNoControl, 0);
}

// The drive on a system curve with a static share s needs f (s + (1 - s) f^2) of full power at
// flow f; the figures below are that product worked out by hand (150 HP motor).
TEST_F(EnergyCalculationTest, TheDriveFollowsTheSystemCurveOfItsStaticShare) {
  using enum ApplicationCode;
  struct Case {
    const char* share;
    ApplicationCode application;
    int step;
    double fraction;
  };
  const Case cases[] = {
      {"30", Pump, 3, 0.4501},  // 0.7 x (0.3 + 0.7 x 0.49), not the cube law's 0.343
      {"20", Pump, 5, 0.2},    {"20", Fan, 1, 0.7632}, {"50", Fan, 6, 0.232}, {"50", Pump, 0, 1.0},
      {"90", Pump, 9, 0.0901}, {"90", Fan, 0, 1.0},    {"0", Fan, 3, 0.343},  {"", Pump, 3, 0.343},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.share) + " % static, " + (c.application == Fan ? "fan" : "pump") + ", step " +
                 std::to_string(c.step));
    fields.staticShare = c.share;
    ASSERT_TRUE(Compute(c.application));
    const StepArray& drive = c.application == Fan ? state.StepPowerVfdFan : state.StepPowerVfdPump;
    EXPECT_NEAR(drive[c.step], c.fraction * 150, 1e-9);
  }
}

TEST_F(EnergyCalculationTest, AStaticShareRaisesTheDrivesCostOnly) {
  ASSERT_TRUE(Compute(ApplicationCode::Pump));
  const ProjectState cubeLaw = state;
  fields.staticShare = "30";
  ASSERT_TRUE(Compute(ApplicationCode::Pump));
  EXPECT_DOUBLE_EQ(state.StaticShare, 30);
  EXPECT_EQ(state.StepHourCostVfdPump[3], 5.46);  // 67.515 HP x 0.7457 x 0.10 / (0.95 x 0.97) = 5.4635
  EXPECT_GT(state.AnnualCostVfdPump, cubeLaw.AnnualCostVfdPump);
  // The valve and the custom controls run at full speed on their own curves.
  EXPECT_EQ(state.StepPowerValve, cubeLaw.StepPowerValve);
  EXPECT_EQ(state.StepHourCostValve, cubeLaw.StepHourCostValve);
  EXPECT_EQ(state.AnnualCostValve, cubeLaw.AnnualCostValve);
  EXPECT_EQ(state.StepPowerCustom1, cubeLaw.StepPowerCustom1);
  EXPECT_EQ(state.AnnualCostCustom2, cubeLaw.AnnualCostCustom2);
  EXPECT_EQ(state.AnnualCostNoControl, cubeLaw.AnnualCostNoControl);
}

// Without a static share the drive's figures are the cube law's to the last bit, computed as the
// cube law always was: f x f x f x motor power in extended precision, then stored.
TEST_F(EnergyCalculationTest, NoStaticShareKeepsTheCubeLawExactly) {
  for (const char* share : {"", "0"}) {
    SCOPED_TRACE(std::string("static share \"") + share + "\"");
    fields.staticShare = share;
    fields.motorPower = "137.3";
    ASSERT_TRUE(Compute(ApplicationCode::Fan));
    for (int k = 0; k < 10; ++k) {
      const long double flow = static_cast<long double>(10 - k) / 10;
      EXPECT_EQ(state.StepPowerVfdFan[k], static_cast<double>(flow * flow * flow * 137.3)) << "step " << k;
    }
  }
}

// The drive on the real system, worked by hand (150 HP motor): with a static share s and a pump
// curve of shut-off head k it needs q (s + (1 - s) q^2) / e of the design power, e = 2x - x^2,
// x = q / n, n = sqrt((s + (k - s) q^2) / k); held at the minimum speed a step needs what the
// minimum-speed flow needs.
TEST_F(EnergyCalculationTest, TheDriveRunsOnTheRealSystem) {
  using enum ApplicationCode;
  struct Case {
    const char* name;
    ApplicationCode application;
    EnergyFieldTexts terms;  // static share, motor load, minimum speed, shut-off head
    int step;
    double fraction;  // of the motor power
  };
  const auto terms = [](const char* share, const char* load, const char* speed, const char* shutoff) {
    EnergyFieldTexts f = WorkedExampleFields();
    std::tie(f.staticShare, f.motorLoad, f.minimumSpeed, f.shutoffHead) = std::tuple(share, load, speed, shutoff);
    return f;
  };
  const Case cases[] = {
      {"90 % static, shut-off 125 %, 40 % flow", Pump, terms("90", "100", "0", "125"), 6, 0.5193},  // not 0.3664
      {"the same at 80 % load", Pump, terms("90", "80", "0", "125"), 6, 0.5193 * 0.8},
      {"motor load alone: the cube law of 120 HP", Fan, terms("0", "80", "0", "0"), 3, 0.343 * 0.8},
      {"minimum speed 30 %, no curve: 10 % flow costs 30 %", Fan, terms("0", "100", "30", "0"), 9, 0.027},
      {"minimum speed 30 %, no curve: 40 % flow runs free", Fan, terms("0", "100", "30", "0"), 6, 0.064},
      {"minimum speed below the zero-flow speed acts nowhere", Pump, terms("90", "100", "80", "125"), 9,
       0.1 * 0.901 / (2 * 0.1176226 - 0.1176226 * 0.1176226)},
      {"minimum speed above it holds the lowest steps", Pump, terms("20", "100", "50", "125"), 9,
       0.3273268 * (0.2 + 0.8 * 0.3273268 * 0.3273268) / (2 * 0.6546537 - 0.6546537 * 0.6546537)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fields = c.terms;
    ASSERT_TRUE(Compute(c.application));
    const StepArray& drive = c.application == Fan ? state.StepPowerVfdFan : state.StepPowerVfdPump;
    EXPECT_NEAR(drive[c.step], c.fraction * 150, 2e-4 * 150);
  }
}

// The motor load sets the design power of every method, no speed control too; the shut-off head
// and the minimum speed are the drive's alone.
TEST_F(EnergyCalculationTest, TheMotorLoadScalesEveryMethod) {
  ASSERT_TRUE(Compute(ApplicationCode::Fan));
  const ProjectState full = state;
  fields.motorLoad = "80";
  fields.minimumSpeed = "30";
  fields.shutoffHead = "120";
  ASSERT_TRUE(Compute(ApplicationCode::Fan));
  for (int k = 0; k < 10; ++k) {
    EXPECT_NEAR(state.StepPowerDamper[k], full.StepPowerDamper[k] * 0.8, 1e-9) << k;
    EXPECT_NEAR(state.StepPowerCustom1[k], full.StepPowerCustom1[k] * 0.8, 1e-9) << k;
  }
  EXPECT_NEAR(state.AnnualCostNoControl, full.AnnualCostNoControl * 0.8, 1e-6);
  EXPECT_EQ(state.MotorLoad, 80);
  EXPECT_EQ(state.MinimumSpeed, 30);
  EXPECT_EQ(state.ShutoffHead, 120);
}

// Each step of the drive loses what its efficiency curve gives there; equal values give the
// figures of a single drive efficiency.
TEST_F(EnergyCalculationTest, TheDriveLosesItsCurvesShareAtEachStep) {
  ASSERT_TRUE(Compute(ApplicationCode::Pump));
  const ProjectState flat = state;
  state.EfficiencyCurves[CurveVFDE][4] = 0.90;
  ASSERT_TRUE(Compute(ApplicationCode::Pump));
  for (int k = 0; k < 10; ++k) {
    if (k == 4) continue;
    EXPECT_EQ(state.StepHourCostVfdPump[k], flat.StepHourCostVfdPump[k]) << k;
  }
  EXPECT_EQ(state.StepHourCostVfdPump[4], 2.83);  // 0.216 x 150 HP x 0.7457 x 0.10 / (0.95 x 0.90) = 2.826
  EXPECT_EQ(flat.StepHourCostVfdPump[4], 2.62);
  EXPECT_EQ(state.StepPowerVfdPump, flat.StepPowerVfdPump);
}

}  // namespace
}  // namespace fvx
