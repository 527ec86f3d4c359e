#pragma once
// A number left beyond its parameter's limits takes the nearer limit, and the user hears it.
#include "core/parameters/ParameterEntry.h"

namespace fvx {

class Dialogs;

enum class LimitPassed { None, Maximum, Minimum };

// Puts `value` back within the entry's limits, with a beep when it was beyond them.
LimitPassed TakeBackToLimit(const ParameterEntry& entry, float& value, Dialogs& dialogs);

}  // namespace fvx
