/*
 * Stores a copy of an entry in its numbered slot, replacing any earlier one.
 */
#include "core/project/ParameterTable.h"

namespace fvx {

bool ParameterTable::Put(const ParameterEntry& entry) {
  if (entry.number < 1 || entry.number > kSlots) return false;
  slots_[entry.number - 1] = entry;
  return true;
}

}  // namespace fvx
