/*
 * Checks the curve built from a full-flow efficiency and a ten-step shape whose first element is
 * full flow. Each step is the full-flow value times the shape's ratio to its first element.
 */
#include "core/physics/DriveEfficiencyCurve.h"

#include <gtest/gtest.h>

namespace fvx {
namespace {

using Curve = std::array<double, 10>;

TEST(DriveEfficiencyCurveTest, KeepsTheFullFlowValueAndTheShapeBelowIt) {
  struct Case {
    const char* name;
    double fullFlow;
    Curve shape, expected;
  };
  // In the falling case the third step is 0.9 * 0.98 / 1.0 = 0.882. A first element of 0 allows no
  // ratio, so the curve is even.
  const Case cases[] = {
      {"an even shape stays even", 0.95, Curve{0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97},
       Curve{0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95}},
      {"a falling shape is scaled", 0.9, Curve{1.0, 1.0, 0.98, 0.96, 0.94, 0.92, 0.9, 0.85, 0.8, 0.7},
       Curve{0.9, 0.9, 0.882, 0.864, 0.846, 0.828, 0.81, 0.765, 0.72, 0.63}},
      {"a shape of 0 at full flow tells nothing", 0.97, Curve{0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
       Curve{0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Curve curve = DriveEfficiencyCurve(c.fullFlow, c.shape);
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(curve[k], c.expected[k], 1e-12) << k;
  }
  // Even, to the bit: the estimate of a project whose setup keeps one drive efficiency is today's.
  const Curve even = DriveEfficiencyCurve(static_cast<double>(0.965f),
                                          Curve{0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97});
  // Exact equality needs the ratio formed first: 0.97 / 0.97 is exactly 1, whereas multiplying
  // before dividing could round.
  for (double value : even) EXPECT_EQ(value, static_cast<double>(0.965f));
}

}  // namespace
}  // namespace fvx
