/*
 * Sizes a number field from its parameter's maximum: "1,000,000" takes 9 characters, which gives
 * room for 10.
 */
#include "core/parameters/TypingRoom.h"

#include <algorithm>

namespace fvx {

int TypingRoom(const ParameterEntry& entry, const Separators& separators, int least) {
  const int largest = static_cast<int>(FormatGrouped(separators, entry.Decimals(), entry.maximum).size());
  return std::max(least, largest + 1);
}

}  // namespace fvx
