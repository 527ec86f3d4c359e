#include "core/project/ParameterTable.h"

namespace fvx {

ParameterEntry* ParameterTable::Entry(int number) {
  if (number < 1 || number > kSlots || !slots_[number - 1]) return nullptr;
  return &*slots_[number - 1];
}

const ParameterEntry* ParameterTable::Entry(int number) const {
  return const_cast<ParameterTable*>(this)->Entry(number);
}

bool ParameterTable::Put(const ParameterEntry& entry) {
  if (entry.number < 1 || entry.number > kSlots) return false;
  slots_[entry.number - 1] = entry;
  return true;
}

}  // namespace fvx
