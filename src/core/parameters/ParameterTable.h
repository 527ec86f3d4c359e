#pragma once
// 300 slots of parameter entries, slot number - 1 for parameter `number`; unregistered slots stay
// empty. A plain value: the project file reader works on a copy and applies it whole.
#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "core/parameters/ParameterEntry.h"

namespace fvx {

class ParameterTable {
 public:
  static constexpr int kSlots = 300;

  // The entry of parameter `number` (1-based); nullptr for an empty slot or a number outside.
  ParameterEntry* Entry(int number) {
    if (number < 1 || number > kSlots || !slots_[number - 1]) return nullptr;
    return &*slots_[number - 1];
  }
  const ParameterEntry* Entry(int number) const { return const_cast<ParameterTable*>(this)->Entry(number); }
  // Puts the entry into the slot of its number; false when the number has no slot.
  bool Put(const ParameterEntry& entry);

  // Calls `visit` with every entry whose code has this list number, in slot order: the reader
  // looks up the entries of each line of a file, and a look at 300 slots each would be slow.
  template <typename Visit>
  void ForEachWithListNumber(int listNumber, Visit visit) {
    if (listNumber < 0 || listNumber >= kIndexedLists) {
      for (auto& slot : slots_) {
        if (slot && slot->listNumber == listNumber) visit(*slot);
      }
      return;
    }
    const auto& words = slotsByList_[listNumber];
    for (std::size_t w = 0; w < words.size(); ++w) {
      for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
        visit(*slots_[w * 64 + std::countr_zero(bits)]);
      }
    }
  }

 private:
  static constexpr int kIndexedLists = 100;  // the two digits of a code in a project file

  std::array<std::optional<ParameterEntry>, kSlots> slots_;
  // Per list number below 100, a bit per slot holding an entry of that list number.
  std::array<std::array<std::uint64_t, (kSlots + 63) / 64>, kIndexedLists> slotsByList_{};
};

}  // namespace fvx
