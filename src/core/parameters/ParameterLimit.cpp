/*
 * Decides whether a number fits its parameter and moves it to a limit when it does not. Both
 * public functions share the gap test, for two parameters that allow their minimum as "not given"
 * and then nothing until a lowest real value.
 */
#include "core/parameters/ParameterLimit.h"

#include "core/parameters/BuiltInParameters.h"
#include "core/platform/Dialogs.h"

namespace fvx {
namespace {

bool IsA1(const ParameterEntry& entry) { return entry.letter == 'A' && entry.digit == '1'; }

// The smallest value above the minimum that parameter A1-`listNumber` takes.
float LowestAboveMinimum(int listNumber, float minimum) {
  // The two parameters with a gap; for others the minimum comes back, which leaves the gap empty.
  if (listNumber == kShutoffHeadParameter) return kLowestShutoffHead;
  if (listNumber == kDriveLifeParameter) return kShortestDriveLife;
  return minimum;
}

bool InGap(int listNumber, float minimum, float value) {
  // Both ends are allowed: for the shut-off head 0 and 105 pass, 50 does not.
  return value > minimum && value < LowestAboveMinimum(listNumber, minimum);
}

bool InGap(const ParameterEntry& entry, float value) {
  // The list numbers compared have this meaning under code A1 only.
  return IsA1(entry) && InGap(entry.listNumber, entry.minimum, value);
}

}  // namespace

bool WithinLimits(int listNumber, float minimum, float maximum, float value) {
  return value >= minimum && value <= maximum && !InGap(listNumber, minimum, value);
}

LimitPassed TakeBackToLimit(const ParameterEntry& entry, float& value, Dialogs& dialogs) {
  // A value in the gap counts as passing the minimum, although it is above it.
  const LimitPassed passed = value > entry.maximum                          ? LimitPassed::Maximum
                             : value < entry.minimum || InGap(entry, value) ? LimitPassed::Minimum
                                                                            : LimitPassed::None;
  if (passed == LimitPassed::None) return passed;
  dialogs.Beep();
  // For the shut-off head 400 becomes 300, -3 becomes 0 and 50 becomes 105.
  value = passed == LimitPassed::Maximum ? entry.maximum
          : value < entry.minimum        ? entry.minimum
                                         : LowestAboveMinimum(entry.listNumber, entry.minimum);
  return passed;
}

}  // namespace fvx
