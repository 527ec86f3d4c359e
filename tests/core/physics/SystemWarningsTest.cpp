/*
 * Checks which warnings a system's terms, its duty cycle and a custom control give rise to, in
 * which order and with which value. Steps with duty are weighed from full flow down, against the
 * minimum speed and the pump's best flow; the custom control is judged on the static share alone.
 */
#include "core/physics/SystemWarnings.h"

#include <gtest/gtest.h>

namespace fvx {
namespace {

using enum SystemWarningKind;
using Duty = std::array<int, 10>;

// Element k is the percentage of time at 100 - 10k percent flow, so elements 7 and 8 are 30 and 20
// percent flow.
constexpr Duty kEveryStep = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

TEST(SystemWarningsTest, NamesTheStepsRunOffTheirBestAndAtTheMinimumSpeed) {
  struct Case {
    const char* name;
    SystemTerms terms;
    Duty duty;
    bool custom;
    std::vector<SystemWarning> expected;
  };
  // At a minimum speed of 30 %, the 30 % step is not held: only flows strictly below are. In the
  // 90 % static case, 30 % flow runs at speed sqrt(0.9315 / 1.25) = 0.8633, and 0.3 / 0.8633 =
  // 0.3475.
  const Case cases[] = {
      {"the defaults", SystemTermsOf(0, 100, 0, 0), kEveryStep, true, {}},
      {"no curve, minimum speed 30 %: 20 and 10 % flow held",
       SystemTermsOf(0, 100, 30, 0),
       kEveryStep,
       false,
       {{MinimumSpeed, 20, 0.3L}, {MinimumSpeed, 10, 0.3L}}},
      {"a step without duty is left out", SystemTermsOf(0, 100, 30, 0), {50, 50, 0, 0, 0, 0, 0, 0, 0, 0}, false, {}},
      {"90 % static, shut-off 125 %: below 40 % of the best flow from 30 % flow down",
       SystemTermsOf(90, 100, 0, 125),
       {0, 0, 0, 0, 0, 0, 0, 50, 50, 0},
       false,
       {{FarBelowBestEfficiency, 30, 0.3475L}, {FarBelowBestEfficiency, 20, 0.2339L}}},
      {"a custom control on a static share",
       SystemTermsOf(20, 100, 0, 0),
       kEveryStep,
       true,
       {{CustomControlOnStaticShare, 0, 0.2L}}},
      {"a custom control without one", SystemTermsOf(0, 80, 0, 0), kEveryStep, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<SystemWarning> found = SystemWarnings(c.terms, c.duty, c.custom);
    ASSERT_EQ(found.size(), c.expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].kind, c.expected[i].kind) << i;
      EXPECT_EQ(found[i].flowPercent, c.expected[i].flowPercent) << i;
      EXPECT_NEAR(static_cast<double>(found[i].value), static_cast<double>(c.expected[i].value), 5e-4) << i;
    }
  }
}

// A step held at the minimum speed runs at the minimum-speed flow, so its flow warning weighs
// that flow, not the one asked for.
TEST(SystemWarningsTest, AHeldStepIsWeighedAtTheFlowItRuns) {
  const SystemTerms terms = SystemTermsOf(60, 100, 78, 105);  // minimum-speed flow sqrt(0.03882 / 0.45) = 0.2937
  const std::vector<SystemWarning> found = SystemWarnings(terms, {0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, false);
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].kind, MinimumSpeed);
  EXPECT_EQ(found[1].kind, FarBelowBestEfficiency);
  // The flow asked for would give 0.1 / 0.78 = 0.128; the flow run gives 0.377, still under 0.4,
  // so both warnings appear.
  EXPECT_NEAR(static_cast<double>(found[1].value), 0.2937 / 0.78, 5e-4);
}

}  // namespace
}  // namespace fvx
