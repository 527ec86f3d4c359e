/*
 * Stores entries by number and keeps the bit index by list number in step with the slots.
 */
#include "core/parameters/ParameterTable.h"

namespace fvx {

bool ParameterTable::Put(const ParameterEntry& entry) {
  if (entry.number < 1 || entry.number > kSlots) return false;
  const std::size_t slot = entry.number - 1;
  // The replaced entry's bit goes first, or its slot would still be visited under the old list
  // number.
  if (const auto& old = slots_[slot]; old && old->listNumber < kIndexedLists) {
    slotsByList_[old->listNumber][slot / 64] &= ~(std::uint64_t{1} << (slot % 64));
  }
  slots_[slot] = entry;
  if (entry.listNumber < kIndexedLists) slotsByList_[entry.listNumber][slot / 64] |= std::uint64_t{1} << (slot % 64);
  return true;
}

}  // namespace fvx
