// The wizard's estimate from the texts of its fields: the figures of every method, each text read
// as its field reads it back, and where a value that cannot be divided by stops the estimate.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "WorkedExample.h"
#include "core/analysis/EnergyInputs.h"
#include "core/estimate/Estimate.h"
#include "core/estimate/StepPower.h"

namespace fvx {
namespace {

using test::UseWorkedExample;
using test::WorkedExampleFields;
using M = ComparedMethod;

class EstimateOfFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override { UseWorkedExample(state); }
  // The estimate of what the fields show; it has the figures of every method of the application.
  const Estimate& Compute(ApplicationCode application) {
    estimate = EstimateOf(EstimateInputsOf(EnergyInputsOf(state, fields, application)));
    return estimate;
  }
  const MethodFigures& Figures(ComparedMethod method) const { return *estimate.FiguresOf(method); }
  double AnnualCost(ComparedMethod method) const { return Figures(method).annualCost; }
  ProjectState state;
  EnergyFieldTexts fields = WorkedExampleFields();
  Estimate estimate;
};

void ExpectSteps(const StepArray& actual, const StepArray& expected, double tolerance) {
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE("flow step " + std::to_string(k));
    EXPECT_NEAR(actual[k], expected[k], tolerance);
  }
}

TEST_F(EstimateOfFieldsTest, WorkedExampleFanFigures) {
  ASSERT_TRUE(Compute(ApplicationCode::Fan).complete);
  EXPECT_EQ(estimate.annualHours, 8760);
  ExpectSteps(estimate.stepHours, {87.6, 175.2, 788.4, 1489.2, 2102.4, 1489.2, 1138.8, 963.6, 525.6, 0}, 1e-9);
  EXPECT_NEAR(estimate.totalHours, 8760, 1e-9);
  EXPECT_EQ(estimate.dutyCycle, (std::array<int, 10>{1, 2, 9, 17, 24, 17, 13, 11, 6, 0}));
  // Hour costs are kept rounded to hundredths, exactly as their two-decimal text reads back.
  EXPECT_EQ(Figures(M::Drive).hourCost, (StepArray{12.14, 8.85, 6.21, 4.16, 2.62, 1.52, 0.78, 0.33, 0.10, 0.01}));
  EXPECT_EQ(Figures(M::OutletDamper).hourCost,
            (StepArray{11.77, 11.17, 10.53, 9.85, 9.12, 8.33, 7.45, 6.49, 5.26, 3.57}));
  EXPECT_EQ(Figures(M::InletVane).hourCost, (StepArray{11.77, 10.60, 9.42, 8.24, 7.06, 5.89, 4.71, 3.49, 2.35, 1.13}));
  EXPECT_NEAR(AnnualCost(M::Drive), 22735.704, 1e-6);
  EXPECT_NEAR(AnnualCost(M::OutletDamper), 75039.912, 1e-6);
  EXPECT_NEAR(AnnualCost(M::InletVane), 56162.112, 1e-6);
  EXPECT_NEAR(estimate.annualCostNoControl, 103142.0842, 1e-4);  // shown as 103,142
  // Custom curves of 1.000 carry no drive loss, so they come out cheaper than the VFD.
  EXPECT_NEAR(AnnualCost(M::Custom1), 22043.664, 1e-6);
  EXPECT_NEAR(AnnualCost(M::Custom2), 22043.664, 1e-6);
  EXPECT_NEAR(Figures(M::Drive).power[1], 0.729 * 150, 1e-9);
  EXPECT_NEAR(Figures(M::OutletDamper).power[1], 0.729 * 150 / 0.7683, 1e-9);
  EXPECT_NEAR(Figures(M::Drive).yearCost[0], 12.14 * 87.6, 1e-9);
}

TEST_F(EstimateOfFieldsTest, InputsAreReadFromTheFields) {
  fields.incentiveRate = "100";
  ASSERT_TRUE(Compute(ApplicationCode::Fan).complete);
  EXPECT_DOUBLE_EQ(estimate.energyPrice, 0.10);
  EXPECT_DOUBLE_EQ(estimate.motorPower, 150);
  EXPECT_DOUBLE_EQ(estimate.motorEfficiency, 0.95);
  EXPECT_DOUBLE_EQ(estimate.driveEfficiency, 0.97);
  EXPECT_DOUBLE_EQ(estimate.incentiveRate, 100);
  EXPECT_DOUBLE_EQ(estimate.vfdCost, 12000);
}

TEST_F(EstimateOfFieldsTest, OnlyAWholeWeekOfWholeDaysBecomesAYear) {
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
    ASSERT_TRUE(Compute(ApplicationCode::Fan).complete);
    EXPECT_EQ(estimate.annualHours, c.annual);
    EXPECT_NEAR(estimate.totalHours, c.annual, 1e-9);
  }
}

TEST_F(EstimateOfFieldsTest, DutyTextsAreReadAsWholeNumbers) {
  struct Case {
    const char* text;
    int duty;
  };
  for (const Case& c : {Case{"12.5", 12}, Case{"", 0}, Case{" 7", 7}, Case{"x", 0}, Case{"1,000", 1000}}) {
    SCOPED_TRACE(c.text);
    state.DutyCycleText[3] = c.text;
    ASSERT_TRUE(Compute(ApplicationCode::Pump).complete);
    EXPECT_EQ(estimate.dutyCycle[3], c.duty);
  }
}

TEST_F(EstimateOfFieldsTest, AStepWithoutTimeCostsNothingWhateverItsHourCost) {
  ASSERT_TRUE(Compute(ApplicationCode::Fan).complete);
  EXPECT_GT(Figures(M::OutletDamper).hourCost[9], 0);
  EXPECT_EQ(Figures(M::OutletDamper).yearCost[9], 0);
  EXPECT_EQ(Figures(M::InletVane).yearCost[9], 0);
}

TEST_F(EstimateOfFieldsTest, KilowattsTakeTheMotorPowerAsKilowatts) {
  state.PowerUnitsKW = true;
  state.PowerFactor = 1.0;
  fields.motorPower = "100";
  ASSERT_TRUE(Compute(ApplicationCode::Fan).complete);
  EXPECT_NEAR(estimate.annualCostNoControl, 8760 * 100 / 0.95 * 0.10, 1e-6);
  EXPECT_DOUBLE_EQ(Figures(M::Drive).hourCost[0], 10.85);  // 100 x 0.1 / (0.95 x 0.97) = 10.8519
}

TEST_F(EstimateOfFieldsTest, APumpComparesTheValve) {
  ASSERT_TRUE(Compute(ApplicationCode::Pump).complete);
  EXPECT_NEAR(AnnualCost(M::Valve), 75039.912, 1e-6);  // the valve curve equals the damper's
  EXPECT_NEAR(AnnualCost(M::Drive), 22735.704, 1e-6);
  EXPECT_EQ(estimate.FiguresOf(M::OutletDamper), nullptr);
}

TEST(HourCostHundredths, HalvesGoAwayFromZero) {
  struct Case {
    long double cost;
    double rounded;
  };
  for (const Case& c : {Case{0.125L, 0.13}, Case{0.375L, 0.38}, Case{2.625L, 2.63}, Case{-0.125L, -0.13},
                        Case{12.1384L, 12.14}, Case{0.0971L, 0.10}, Case{0.0121L, 0.01}, Case{0.004L, 0}}) {
    SCOPED_TRACE(static_cast<double>(c.cost));
    EXPECT_EQ(static_cast<double>(HourCostHundredths(c.cost)) / 100.0, c.rounded);
  }
}

// A curve value or efficiency of 0 cannot be divided by: the estimate ends at that step, and
// what it had not reached is 0, never a figure of an earlier estimate.
TEST_F(EstimateOfFieldsTest, AZeroDivisorEndsTheEstimateAtThatStep) {
  state.EfficiencyCurves[CurveIVE][3] = 0;
  state.DutyCycleText[0] = "2";
  state.DutyCycleText[1] = "1";
  EXPECT_FALSE(Compute(ApplicationCode::Fan).complete);
  EXPECT_EQ(estimate.dutyCycle[0], 2);                                        // before the failing step
  EXPECT_DOUBLE_EQ(Figures(M::OutletDamper).power[3], 0.343 * 150 / 0.4098);  // before the vane at 70 %
  EXPECT_EQ(Figures(M::InletVane).power[3], 0);
  EXPECT_EQ(AnnualCost(M::Drive), 0);  // totals not reached
  for (const double value : Figures(M::InletVane).power) EXPECT_TRUE(std::isfinite(value));

  state.EfficiencyCurves[CurveIVE][3] = 0.49;
  EXPECT_TRUE(Compute(ApplicationCode::Fan).complete);
}

// The curve value that stopped the estimate is named, so the user can be told where it lies.
TEST_F(EstimateOfFieldsTest, AStoppedEstimateNamesTheCurveValueAtFault) {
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
    EXPECT_FALSE(Compute(c.application).complete);
    ASSERT_TRUE(estimate.stoppedAt.has_value());
    EXPECT_EQ(*estimate.stoppedAt, (CurveStep{c.curve, c.step}));
    state.EfficiencyCurves[c.curve][c.step] = 0.5;
    EXPECT_TRUE(Compute(c.application).complete);
    EXPECT_FALSE(estimate.stoppedAt.has_value());
  }
  // A curve value the application does not compute with stops nothing.
  state.EfficiencyCurves[CurveVAE][2] = 0;
  EXPECT_TRUE(Compute(ApplicationCode::Fan).complete);
  // A stop that no curve value caused names none.
  fields.motorEfficiency = "0";
  EXPECT_FALSE(Compute(ApplicationCode::Fan).complete);
  EXPECT_FALSE(estimate.stoppedAt.has_value());
}

TEST_F(EstimateOfFieldsTest, APumpCostsNoSpeedControlBeforeAFailingStepPower) {
  state.EfficiencyCurves[CurveVAE][0] = 0;
  EXPECT_FALSE(Compute(ApplicationCode::Pump).complete);
  EXPECT_EQ(AnnualCost(M::Drive), 0);
  EXPECT_EQ(AnnualCost(M::Valve), 0);
  EXPECT_NEAR(estimate.annualCostNoControl, 103142.0842, 1e-4);  // shown as 103,142
}

TEST_F(EstimateOfFieldsTest, ADriveEfficiencyOfZeroStopsAtTheHourCosts) {
  state.EfficiencyCurves[CurveVFDE][0] = 0;
  EXPECT_FALSE(Compute(ApplicationCode::Fan).complete);
  EXPECT_EQ(Figures(M::Drive).hourCost[0], 0);
  EXPECT_DOUBLE_EQ(Figures(M::Drive).power[0], 150);
  fields.motorEfficiency = "0";
  state.EfficiencyCurves[CurveVFDE][0] = 0.97;
  EXPECT_FALSE(Compute(ApplicationCode::Fan).complete);
}

TEST_F(EstimateOfFieldsTest, AnEnergyPriceOfZeroCostsNothing) {
  fields.energyPrice = "0";
  ASSERT_TRUE(Compute(ApplicationCode::Fan).complete);
  EXPECT_EQ(AnnualCost(M::Drive), 0);
  EXPECT_EQ(estimate.annualCostNoControl, 0);
}

// The drive on a system curve with a static share s needs f (s + (1 - s) f^2) of full power at
// flow f; the figures below are that product worked out by hand (150 HP motor).
TEST_F(EstimateOfFieldsTest, TheDriveFollowsTheSystemCurveOfItsStaticShare) {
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
    ASSERT_TRUE(Compute(c.application).complete);
    EXPECT_NEAR(Figures(M::Drive).power[c.step], c.fraction * 150, 1e-9);
  }
}

TEST_F(EstimateOfFieldsTest, AStaticShareRaisesTheDrivesCostOnly) {
  ASSERT_TRUE(Compute(ApplicationCode::Pump).complete);
  const Estimate cubeLaw = estimate;
  fields.staticShare = "30";
  ASSERT_TRUE(Compute(ApplicationCode::Pump).complete);
  EXPECT_DOUBLE_EQ(estimate.staticShare, 30);
  EXPECT_EQ(Figures(M::Drive).hourCost[3], 5.46);  // 67.515 HP x 0.7457 x 0.10 / (0.95 x 0.97) = 5.4635
  EXPECT_GT(AnnualCost(M::Drive), cubeLaw.FiguresOf(M::Drive)->annualCost);
  // The valve and the custom controls run at full speed on their own curves.
  for (const ComparedMethod method : {M::Valve, M::Custom1, M::Custom2}) {
    SCOPED_TRACE(static_cast<int>(method));
    EXPECT_EQ(Figures(method).power, cubeLaw.FiguresOf(method)->power);
    EXPECT_EQ(Figures(method).hourCost, cubeLaw.FiguresOf(method)->hourCost);
    EXPECT_EQ(AnnualCost(method), cubeLaw.FiguresOf(method)->annualCost);
  }
  EXPECT_EQ(estimate.annualCostNoControl, cubeLaw.annualCostNoControl);
}

// Without a static share the drive's figures are the cube law's to the last bit, computed as the
// cube law always was: f x f x f x motor power in extended precision, then stored.
TEST_F(EstimateOfFieldsTest, NoStaticShareKeepsTheCubeLawExactly) {
  for (const char* share : {"", "0"}) {
    SCOPED_TRACE(std::string("static share \"") + share + "\"");
    fields.staticShare = share;
    fields.motorPower = "137.3";
    ASSERT_TRUE(Compute(ApplicationCode::Fan).complete);
    for (int k = 0; k < 10; ++k) {
      const long double flow = static_cast<long double>(10 - k) / 10;
      EXPECT_EQ(Figures(M::Drive).power[k], static_cast<double>(flow * flow * flow * 137.3)) << "step " << k;
    }
  }
}

// The drive on the real system, worked by hand (150 HP motor): with a static share s and a pump
// curve of shut-off head k it needs q (s + (1 - s) q^2) / e of the design power, e = 2x - x^2,
// x = q / n, n = sqrt((s + (k - s) q^2) / k); held at the minimum speed a step needs what the
// minimum-speed flow needs.
TEST_F(EstimateOfFieldsTest, TheDriveRunsOnTheRealSystem) {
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
    ASSERT_TRUE(Compute(c.application).complete);
    EXPECT_NEAR(Figures(M::Drive).power[c.step], c.fraction * 150, 2e-4 * 150);
  }
}

// The motor load sets the design power of every method, no speed control too; the shut-off head
// and the minimum speed are the drive's alone.
TEST_F(EstimateOfFieldsTest, TheMotorLoadScalesEveryMethod) {
  ASSERT_TRUE(Compute(ApplicationCode::Fan).complete);
  const Estimate full = estimate;
  fields.motorLoad = "80";
  fields.minimumSpeed = "30";
  fields.shutoffHead = "120";
  ASSERT_TRUE(Compute(ApplicationCode::Fan).complete);
  for (int k = 0; k < 10; ++k) {
    EXPECT_NEAR(Figures(M::OutletDamper).power[k], full.FiguresOf(M::OutletDamper)->power[k] * 0.8, 1e-9) << k;
    EXPECT_NEAR(Figures(M::Custom1).power[k], full.FiguresOf(M::Custom1)->power[k] * 0.8, 1e-9) << k;
  }
  EXPECT_NEAR(estimate.annualCostNoControl, full.annualCostNoControl * 0.8, 1e-6);
  EXPECT_EQ(estimate.motorLoad, 80);
  EXPECT_EQ(estimate.minimumSpeed, 30);
  EXPECT_EQ(estimate.shutoffHead, 120);
}

// Each step of the drive loses what its efficiency curve gives there; equal values give the
// figures of a single drive efficiency.
TEST_F(EstimateOfFieldsTest, TheDriveLosesItsCurvesShareAtEachStep) {
  ASSERT_TRUE(Compute(ApplicationCode::Pump).complete);
  const MethodFigures flat = Figures(M::Drive);
  state.EfficiencyCurves[CurveVFDE][4] = 0.90;
  ASSERT_TRUE(Compute(ApplicationCode::Pump).complete);
  for (int k = 0; k < 10; ++k) {
    if (k == 4) continue;
    EXPECT_EQ(Figures(M::Drive).hourCost[k], flat.hourCost[k]) << k;
  }
  EXPECT_EQ(Figures(M::Drive).hourCost[4], 2.83);  // 0.216 x 150 HP x 0.7457 x 0.10 / (0.95 x 0.90) = 2.826
  EXPECT_EQ(flat.hourCost[4], 2.62);
  EXPECT_EQ(Figures(M::Drive).power, flat.power);
}

}  // namespace
}  // namespace fvx
