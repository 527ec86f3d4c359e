#include "core/parameters/ParameterLimit.h"

#include "core/platform/Dialogs.h"

namespace fvx {

LimitPassed TakeBackToLimit(const ParameterEntry& entry, float& value, Dialogs& dialogs) {
  const LimitPassed passed = value > entry.maximum   ? LimitPassed::Maximum
                             : value < entry.minimum ? LimitPassed::Minimum
                                                     : LimitPassed::None;
  if (passed == LimitPassed::None) return passed;
  dialogs.Beep();
  value = passed == LimitPassed::Maximum ? entry.maximum : entry.minimum;
  return passed;
}

}  // namespace fvx
