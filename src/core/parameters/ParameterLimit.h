#pragma once
// A number left beyond its parameter's limits takes the nearer limit, and the user hears it.
#include "core/parameters/ParameterEntry.h"

namespace fvx {

class Dialogs;

enum class LimitPassed { None, Maximum, Minimum };

// Whether `value` lies within the limits `minimum` ... `maximum` of parameter A1-`listNumber`.
// The shut-off head takes 0 (none given) or a value from its lowest given head up, the drive's
// life 0 (none given) or a life from its shortest up.
bool WithinLimits(int listNumber, float minimum, float maximum, float value);
// Puts `value` back within the entry's limits, with a beep when it was beyond them. A shut-off
// head between 0 and its lowest given head takes the lowest, and so does a drive's life.
LimitPassed TakeBackToLimit(const ParameterEntry& entry, float& value, Dialogs& dialogs);

}  // namespace fvx
