#include "core/physics/DriveOperatingPoint.h"

#include <gtest/gtest.h>

#include <string>

namespace fvx {
namespace {

SystemTerms Terms(double share, double load, double minimumSpeed, double shutoff) {
  return SystemTermsOf(share, load, minimumSpeed, shutoff);
}

// Worked by hand from n = sqrt((s + (k - s) q^2) / k), x = q / n, e = 2x - x^2 and the share
// q (s + (1 - s) q^2) / e.
TEST(DriveOperatingPointTest, FollowsTheSystemCurveThroughThePumpCurve) {
  struct Case {
    const char* name;
    SystemTerms terms;
    double flow, speed, x, efficiency, share;
  };
  const Case cases[] = {
      {"90 % static, shut-off 125 %, 40 % flow", Terms(90, 100, 0, 125), 0.4, 0.8745, 0.4574, 0.7056, 0.5193},
      {"90 % static, shut-off 125 %, full flow", Terms(90, 100, 0, 125), 1.0, 1.0, 1.0, 1.0, 1.0},
      {"no static share: the pump stays at its best", Terms(0, 100, 0, 120), 0.5, 0.5, 1.0, 1.0, 0.125},
      {"40 % static, shut-off 300 %, 30 % flow", Terms(40, 100, 0, 300), 0.3, 0.4597, 0.6526, 0.8793, 0.1549},
      {"90 % static, shut-off 105 %, 10 % flow", Terms(90, 100, 0, 105), 0.1, 0.9266, 0.1079, 0.2042, 0.4412},
      {"no curve: speed follows flow", Terms(50, 100, 0, 0), 0.6, 0.6, 1.0, 1.0, 0.408},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DriveOperatingPoint point = DriveOperatingPointAt(c.flow, c.terms);
    EXPECT_NEAR(static_cast<double>(point.speed), c.speed, 5e-5);
    EXPECT_NEAR(static_cast<double>(point.bestEfficiencyShare), c.x, 5e-5);
    EXPECT_NEAR(static_cast<double>(point.relativeEfficiency), c.efficiency, 5e-5);
    EXPECT_NEAR(static_cast<double>(point.powerShare), c.share, 5e-5);
    EXPECT_FALSE(point.atMinimumSpeed);
    EXPECT_EQ(point.flow, static_cast<long double>(c.flow));
  }
}

// Below the minimum-speed flow the drive stays at the minimum speed and bypasses the rest: the
// step costs what the minimum-speed flow costs. Where the system curve alone keeps the pump
// faster than the minimum speed (k m^2 <= s), the minimum speed never acts.
TEST(DriveOperatingPointTest, TheMinimumSpeedHoldsTheFlowItGives) {
  struct Case {
    const char* name;
    SystemTerms terms;
    double minimumFlow;
  };
  const Case cases[] = {
      {"no curve: the flow is the speed", Terms(0, 100, 30, 0), 0.3},
      {"no curve, static share", Terms(40, 100, 25, 0), 0.25},
      {"curve, minimum speed above the zero-flow speed", Terms(20, 100, 50, 125), 0.3273},  // sqrt(0.1125 / 1.05)
      {"curve, minimum speed below the zero-flow speed", Terms(90, 100, 80, 125), 0.0},     // 0.8 < sqrt(0.9 / 1.25)
      {"curve, minimum speed at its limit", Terms(0, 100, 80, 300), 0.8},
      {"no minimum speed", Terms(40, 100, 0, 125), 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(static_cast<double>(MinimumSpeedFlow(c.terms)), c.minimumFlow, 5e-5);
    for (int k = 0; k < 10; ++k) {
      const long double flow = static_cast<long double>(10 - k) / 10;
      const DriveOperatingPoint point = DriveOperatingPointAt(flow, c.terms);
      const bool held = flow < MinimumSpeedFlow(c.terms);
      EXPECT_EQ(point.atMinimumSpeed, held) << "step " << k;
      if (held) {
        EXPECT_EQ(point.powerShare, DriveOperatingPointAt(MinimumSpeedFlow(c.terms), c.terms).powerShare);
        EXPECT_NEAR(static_cast<double>(point.speed), static_cast<double>(c.terms.minimumSpeed), 1e-12);
      }
    }
  }
}

// With no static share, full load, no minimum speed and no curve the share is the cube law's, to
// the bit, in the order the cube law always took: f x f x f.
TEST(DriveOperatingPointTest, TheDefaultsKeepTheCubeLawExactly) {
  const SystemTerms defaults = Terms(0, 100, 0, 0);
  EXPECT_EQ(DesignShaftPower(137.3L, defaults), 137.3L);
  for (int k = 0; k < 10; ++k) {
    const long double flow = static_cast<long double>(10 - k) / 10;
    const DriveOperatingPoint point = DriveOperatingPointAt(flow, defaults);
    EXPECT_EQ(point.powerShare * 137.3L, flow * flow * flow * 137.3L) << "step " << k;
    EXPECT_EQ(point.speed, flow);
    EXPECT_EQ(point.relativeEfficiency, 1);
  }
}

TEST(DriveOperatingPointTest, TheDesignShaftPowerIsTheMotorPowerAtItsLoad) {
  EXPECT_NEAR(static_cast<double>(DesignShaftPower(150, Terms(0, 80, 0, 0))), 120, 1e-12);
  EXPECT_NEAR(static_cast<double>(DesignShaftPower(150, Terms(0, 150, 0, 0))), 225, 1e-12);
  EXPECT_NEAR(static_cast<double>(DesignShaftPower(150, Terms(0, 10, 0, 0))), 15, 1e-12);
}

}  // namespace
}  // namespace fvx
