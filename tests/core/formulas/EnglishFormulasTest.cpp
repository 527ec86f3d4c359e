// The English-unit formulas against the physics in SI units: power is flow times pressure,
// force times speed or torque times angular speed, whatever the unit constants say.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/formulas/EnglishFormulas.h"

namespace fvx::english {
namespace {

// These factors are written out here, so an error in the tested code's constants cannot cancel
// out. They agree among themselves: 144 × 47.880259 gives the pascals of one PSI, and 12 ×
// 249.08891 those of a foot of water.
constexpr double WattsPerHp = 745.69987;
constexpr double CubicMetresPerSecondPerCfm = 0.00047194745;
constexpr double CubicMetresPerSecondPerGpm = 0.0000630901964;
constexpr double PascalPerPsf = 47.880259;
constexpr double PascalPerPsi = 6894.7573;
constexpr double PascalPerInchOfWater = 249.08891;
constexpr double PascalPerFootOfWater = 2989.0669;
constexpr double NewtonPerPound = 4.4482216;
// 0.3048 m in a foot, divided by 60 seconds.
constexpr double MetresPerSecondPerFootPerMinute = 0.00508;
constexpr double NmPerLbFt = 1.3558179;

double RadiansPerSecond(double rpm) { return rpm * 2 * std::numbers::pi / 60; }

// The unit constants are rounded; half a percent covers them and no more.
void ExpectClose(double actual, double expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005); }

TEST(EnglishFormulas, FanExampleOfTheWindow) {
  // 31350 is 33000 foot-pounds per minute in one HP times the efficiency 0.95, which gives about
  // 1.595 HP. The tolerance is tiny because pounds per square foot need no rounded unit constant.
  EXPECT_NEAR(FanPower(1000, 50, FanPressureUnit::PoundsPerSquareFoot, 0.95), 1000.0 * 50 / 31350, 1e-12);
}

TEST(EnglishFormulas, FanPowerIsFlowTimesPressureOverEfficiency) {
  struct Case {
    double cfm, pressure;
    FanPressureUnit unit;
    double pascalPerUnit, efficiency;
  };
  const std::vector<Case> cases{
      {1000, 50, FanPressureUnit::PoundsPerSquareFoot, PascalPerPsf, 0.95},
      {2000, 2, FanPressureUnit::PoundsPerSquareInch, PascalPerPsi, 0.7},
      {5000, 3, FanPressureUnit::InchesWaterGauge, PascalPerInchOfWater, 0.65},
      {120000, 8.5, FanPressureUnit::InchesWaterGauge, PascalPerInchOfWater, 0.82},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cfm);
    // First row: 1000 CFM are 0.472 m³/s and 50 PSFt are 2394 Pa, so 1130 W reach the air. Divided
    // by 0.95 that is 1189 W, or 1.595 HP.
    const double watts = c.cfm * CubicMetresPerSecondPerCfm * c.pressure * c.pascalPerUnit / c.efficiency;
    ExpectClose(FanPower(c.cfm, c.pressure, c.unit, c.efficiency), watts / WattsPerHp);
  }
}

TEST(EnglishFormulas, PumpExampleOfTheWindow) {
  // The physics gives 11.667 HP. The expected 11.675 is the figure of the formula's own rounded
  // constant, so this narrow tolerance notices a changed constant that the half percent of the
  // next test would let through.
  EXPECT_NEAR(PumpPower(1000, 10, PumpPressureUnit::PoundsPerSquareInch, 1, 0.5), 11.675, 0.001);
}

TEST(EnglishFormulas, PumpPowerIsFlowTimesPressureTimesGravityOverEfficiency) {
  // The rows vary the gravity on both sides of 1, so a formula that left it out or divided by it
  // would fail.
  struct Case {
    double gpm, pressure;
    PumpPressureUnit unit;
    double pascalPerUnit, gravity, efficiency;
  };
  const std::vector<Case> cases{
      {1000, 10, PumpPressureUnit::FeetOfHead, PascalPerFootOfWater, 1, 0.95},
      {1000, 10, PumpPressureUnit::PoundsPerSquareInch, PascalPerPsi, 1, 0.5},
      {350, 120, PumpPressureUnit::FeetOfHead, PascalPerFootOfWater, 1.2, 0.72},
      {2500, 45, PumpPressureUnit::PoundsPerSquareInch, PascalPerPsi, 0.85, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gpm);
    // Feet of head weigh with the liquid; a gauge pressure in PSI is scaled the same way by the window.
    const double watts = c.gpm * CubicMetresPerSecondPerGpm * c.pressure * c.pascalPerUnit * c.gravity / c.efficiency;
    ExpectClose(PumpPower(c.gpm, c.pressure, c.unit, c.gravity, c.efficiency), watts / WattsPerHp);
  }
}

TEST(EnglishFormulas, PowerOfMovingLoads) {
  struct Case {
    double a, b;
  };
  // Each pair serves twice: as pound-feet and RPM for rotation, then as pounds and feet per minute
  // for a straight pull. The first gives 3.33 HP and 0.53 HP.
  for (const Case c : std::vector<Case>{{10, 1750}, {525, 3600}, {0.5, 60}}) {
    SCOPED_TRACE(c.a);
    ExpectClose(RotatingPower(c.a, c.b), c.a * NmPerLbFt * RadiansPerSecond(c.b) / WattsPerHp);
    ExpectClose(LinearPower(c.a, c.b), c.a * NewtonPerPound * c.b * MetresPerSecondPerFootPerMinute / WattsPerHp);
  }
}

TEST(EnglishFormulas, TorqueOfAPowerAtASpeed) {
  struct Case {
    double hp, rpm;
  };
  for (const Case c : std::vector<Case>{{100, 1750}, {1, 1800}, {250, 900}}) {
    SCOPED_TRACE(c.hp);
    // 100 HP at 1750 RPM: 74570 W over 183.26 rad/s are 406.9 Nm, or 300.1 pound-feet.
    const double nm = c.hp * WattsPerHp / RadiansPerSecond(c.rpm);
    ExpectClose(TorqueFromPower(c.hp, c.rpm), nm / NmPerLbFt);
    // The two power formulas undo each other.
    ExpectClose(RotatingPower(TorqueFromPower(c.hp, c.rpm), c.rpm), c.hp);
  }
  // No finite torque carries power at standstill. The formula must answer with infinity, neither
  // throwing nor returning a plausible number.
  EXPECT_TRUE(std::isinf(TorqueFromPower(100, 0)));
}

TEST(EnglishFormulas, TorqueOfAForceAndTheAccelerationMean) {
  EXPECT_DOUBLE_EQ(TorqueFromForce(100, 10), 1000);
  EXPECT_DOUBLE_EQ(TorqueFromForce(0, 10), 0);
  // The mean of three terms, the first being itself the mean of the first two torques: (75 + 50 +
  // 10) / 3 = 45. The next line writes the same rule out with the second torque above the first.
  EXPECT_DOUBLE_EQ(AccelerationTorque(100, 50, 10), 45);
  EXPECT_DOUBLE_EQ(AccelerationTorque(100, 250, 150), ((100 + 250) / 2.0 + 250 + 150) / 3);
}

}  // namespace
}  // namespace fvx::english
