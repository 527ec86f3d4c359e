// The metric formulas, which go through the English ones, against the SI physics directly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/formulas/MetricFormulas.h"

namespace fvx::metric {
namespace {

constexpr double StandardGravity = 9.80665;
constexpr double WaterDensity = 1000;

// The conversion constants are rounded; half a percent covers them and no more.
void ExpectClose(double actual, double expected) { EXPECT_NEAR(actual, expected, std::fabs(expected) * 0.005); }

// One centimetre of water is 1000 × 9.80665 / 100 = 98.07 Pa. A unit without a case falls through
// to 0; the expected power and its tolerance are then 0 too, so the comparison fails instead of
// passing unnoticed.
double Pascal(double pressure, PressureUnit unit) {
  switch (unit) {
    case PressureUnit::CentimetresWaterGauge: return pressure * WaterDensity * StandardGravity / 100;
    case PressureUnit::Pascal: return pressure;
    case PressureUnit::Kilopascal: return pressure * 1000;
    case PressureUnit::Millibar: return pressure * 100;
  }
  return 0;
}

double RadiansPerSecond(double rpm) { return rpm * 2 * std::numbers::pi / 60; }

// Kept by hand: a new unit is tested only once it is added here and in Pascal.
const std::vector<PressureUnit> AllUnits{PressureUnit::CentimetresWaterGauge, PressureUnit::Pascal,
                                         PressureUnit::Kilopascal, PressureUnit::Millibar};

TEST(MetricFormulas, FanAndPumpPowerAreFlowTimesPressureOverEfficiency) {
  struct Case {
    double flow, pressure, gravity, efficiency;
  };
  const std::vector<Case> cases{{1000, 50, 1, 0.95}, {12.5, 300, 1.1, 0.7}, {0.8, 2.5, 0.9, 0.6}};
  for (const PressureUnit unit : AllUnits) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "unit " << static_cast<int>(unit) << ", flow " << c.flow);
      // The flow is per minute, hence the 60. 1000 m³/min at 50 cm of water and 0.95 give 86.0 kW.
      const double watts = c.flow / 60 * Pascal(c.pressure, unit) / c.efficiency;
      ExpectClose(FanPower(c.flow, c.pressure, unit, c.efficiency), watts / 1000);
      ExpectClose(PumpPower(c.flow, c.pressure, unit, c.gravity, c.efficiency), watts * c.gravity / 1000);
    }
  }
}

TEST(MetricFormulas, PowerOfMovingLoads) {
  struct Case {
    double a, b;
  };
  for (const Case c : std::vector<Case>{{10, 1500}, {350, 2960}, {1, 60}}) {
    SCOPED_TRACE(c.a);
    // Newton metres times rad/s are watts, so 10 at 1500 RPM give 1.57 kW.
    ExpectClose(RotatingPower(c.a, c.b), c.a * RadiansPerSecond(c.b) / 1000);
    // The same pair read as newtons and metres per minute: 10 × 1500 / 60 is 250 W.
    ExpectClose(LinearPower(c.a, c.b), c.a * c.b / 60 / 1000);
  }
}

TEST(MetricFormulas, Torques) {
  struct Case {
    double kw, rpm;
  };
  for (const Case c : std::vector<Case>{{100, 1500}, {0.75, 2850}, {90, 1480}}) {
    SCOPED_TRACE(c.kw);
    ExpectClose(TorqueFromPower(c.kw, c.rpm), c.kw * 1000 / RadiansPerSecond(c.rpm));
  }
  // The products are exact by hand, but the way through the English units brings in rounded
  // factors, so closeness is all that can be asked.
  ExpectClose(TorqueFromForce(100, 10), 1000);
  ExpectClose(TorqueFromForce(2500, 0.35), 875);
  // A mean comes out the same in any torque unit, so a factor applied going in and taken out again
  // cancels and the tolerance can be much narrower.
  EXPECT_NEAR(AccelerationTorque(100, 50, 10), 45, 1e-6);
  EXPECT_TRUE(std::isinf(TorqueFromPower(100, 0)));
}

}  // namespace
}  // namespace fvx::metric
