#pragma once
// How many characters a number field bound to a parameter lets the user type.
#include "core/format/NumberFormat.h"
#include "core/parameters/ParameterEntry.h"

namespace fvx {

// Room for the entry's largest value written in full with its separators ("1,000,000"), and a
// digit more, so that a value beyond the limit reaches the range check whole instead of being
// cut to one within it; never less than `least`.
int TypingRoom(const ParameterEntry& entry, const Separators& separators, int least);

}  // namespace fvx
