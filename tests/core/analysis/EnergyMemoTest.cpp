/*
 * Checks that a memoised energy computation cannot be told apart from a plain one, by running both
 * on copies of the same state and comparing the results part and the return value. The first test
 * computes once, changes an input, overwrites the results with those of another project and
 * computes again, which catches a memo that replays for changed inputs or leaves a member
 * unwritten. The second covers a computation that stops part-way. The order matters: the copy for
 * the plain run is taken after the overwriting, so both runs start from the same leftovers.
 */
#include "core/analysis/EnergyMemo.h"

#include <gtest/gtest.h>

#include <functional>

#include "WorkedExample.h"

namespace fvx {
namespace {

using test::UseWorkedExample;
using test::WorkedExampleFields;

// Other figures in every member the calculation writes, as an earlier project leaves them.
void ComputeAnotherProject(ProjectState& state, ApplicationCode application) {
  // Works on a copy, so the curves and the duty cycle set below do not reach the caller's inputs.
  ProjectState other = state;
  test::UseDefaultCurves(other);
  other.DutyCycleText[0] = "11";
  other.EfficiencyCurves[CurveVFDE][0] = 0.9;
  ASSERT_TRUE(ComputeEnergy(other, {"20", "6", "50", "12.00", "90.0", "91.0", "5", "9000", "10", "90", "20", "120"},
                            application));
  // Assigning through the base copies just the EnergyResults part. Assigning the whole
  // ProjectState would carry the other project's curves into the second computation.
  static_cast<EnergyResults&>(state) = other;
}

struct Case {
  const char* name;
  ApplicationCode application;
  std::function<void(ProjectState&, EnergyFieldTexts&)> change;  // between the two computations
};

// Whatever changed in between, the second computation leaves every member as a computation
// without the memo would.
TEST(EnergyMemo, ASecondComputationWritesWhatAFreshOneWould) {
  const auto nothing = [](ProjectState&, EnergyFieldTexts&) {};
  const Case cases[] = {
      {"fan, nothing changed", ApplicationCode::Fan, nothing},
      {"pump, nothing changed", ApplicationCode::Pump, nothing},
      {"a field", ApplicationCode::Fan, [](ProjectState&, EnergyFieldTexts& f) { f.motorPower = "75.0"; }},
      {"the static share", ApplicationCode::Pump, [](ProjectState&, EnergyFieldTexts& f) { f.staticShare = "20"; }},
      {"the motor load", ApplicationCode::Pump, [](ProjectState&, EnergyFieldTexts& f) { f.motorLoad = "80"; }},
      {"the minimum speed", ApplicationCode::Fan, [](ProjectState&, EnergyFieldTexts& f) { f.minimumSpeed = "30"; }},
      {"the shut-off head", ApplicationCode::Pump, [](ProjectState&, EnergyFieldTexts& f) { f.shutoffHead = "130"; }},
      {"the drive's efficiency at one step", ApplicationCode::Fan,
       [](ProjectState& s, EnergyFieldTexts&) { s.EfficiencyCurves[CurveVFDE][6] = 0.9; }},
      {"the duty cycle", ApplicationCode::Fan,
       [](ProjectState& s, EnergyFieldTexts&) {
         s.DutyCycleText[0] = "0";
         s.DutyCycleText[9] = "1";
       }},
      {"a curve value", ApplicationCode::Fan,
       [](ProjectState& s, EnergyFieldTexts&) { s.EfficiencyCurves[CurveC2E][4] = 0.5; }},
      {"the power units", ApplicationCode::Pump, [](ProjectState& s, EnergyFieldTexts&) { s.PowerFactor = 1.0; }},
      {"the separators", ApplicationCode::Fan,
       [](ProjectState& s, EnergyFieldTexts&) {
         // The field texts stay as they are and just the characters used to read them change, so a
         // memo that compared the texts alone would replay wrongly.
         s.DecimalChar = ',';
         s.ThousandChar = '.';
       }},
      {"a curve value of 0", ApplicationCode::Fan,
       [](ProjectState& s, EnergyFieldTexts&) { s.EfficiencyCurves[CurveIVE][6] = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectState state;
    UseWorkedExample(state);
    EnergyFieldTexts fields = WorkedExampleFields();
    EnergyMemo memo;
    ASSERT_TRUE(memo.Compute(state, fields, c.application));
    c.change(state, fields);
    ComputeAnotherProject(state, c.application);
    ProjectState fresh = state;
    const bool freshComplete = ComputeEnergy(fresh, fields, c.application);
    // The expected return value comes from the fresh run and is not fixed at true, so a change
    // that stops the computation is checked in the same way.
    EXPECT_EQ(memo.Compute(state, fields, c.application), freshComplete);
    EXPECT_TRUE(static_cast<const EnergyResults&>(state) == static_cast<const EnergyResults&>(fresh));
  }
}

// What a stopped computation leaves depends on what was there before, so it is never replayed.
TEST(EnergyMemo, AStoppedComputationIsRunAgain) {
  ProjectState state;
  UseWorkedExample(state);
  const EnergyFieldTexts fields = WorkedExampleFields();
  // A zero efficiency stops the computation at this curve and step, which the last expectation
  // reads back as {CurveDE, 5}.
  state.EfficiencyCurves[CurveDE][5] = 0;
  EnergyMemo memo;
  EXPECT_FALSE(memo.Compute(state, fields, ApplicationCode::Fan));
  // Makes the leftovers differ from what the first run wrote and clears the stop mark; a second
  // call that did no work would leave the mark empty.
  state.StepPowerDamper.fill(3);
  state.StoppedAtCurve.reset();
  ProjectState fresh = state;
  EXPECT_FALSE(ComputeEnergy(fresh, fields, ApplicationCode::Fan));
  EXPECT_FALSE(memo.Compute(state, fields, ApplicationCode::Fan));
  EXPECT_TRUE(static_cast<const EnergyResults&>(state) == static_cast<const EnergyResults&>(fresh));
  EXPECT_EQ(state.StoppedAtCurve, (CurveStep{CurveDE, 5}));
}

}  // namespace
}  // namespace fvx
