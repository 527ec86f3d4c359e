#include "core/parameters/ParameterLimit.h"

#include "core/parameters/BuiltInParameters.h"
#include "core/platform/Dialogs.h"

namespace fvx {
namespace {

// The smallest value above the minimum that the entry takes.
float LowestAboveMinimum(const ParameterEntry& entry) {
  const bool shutoffHead = entry.letter == 'A' && entry.digit == '1' && entry.listNumber == kShutoffHeadParameter;
  return shutoffHead ? kLowestShutoffHead : entry.minimum;
}

bool InGap(const ParameterEntry& entry, float value) {
  return value > entry.minimum && value < LowestAboveMinimum(entry);
}

}  // namespace

bool WithinLimits(const ParameterEntry& entry, float value) {
  return value >= entry.minimum && value <= entry.maximum && !InGap(entry, value);
}

LimitPassed TakeBackToLimit(const ParameterEntry& entry, float& value, Dialogs& dialogs) {
  const LimitPassed passed = value > entry.maximum                          ? LimitPassed::Maximum
                             : value < entry.minimum || InGap(entry, value) ? LimitPassed::Minimum
                                                                            : LimitPassed::None;
  if (passed == LimitPassed::None) return passed;
  dialogs.Beep();
  value = passed == LimitPassed::Maximum ? entry.maximum
          : value < entry.minimum        ? entry.minimum
                                         : LowestAboveMinimum(entry);
  return passed;
}

}  // namespace fvx
