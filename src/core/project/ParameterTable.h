#pragma once
// 300 slots of parameter entries, slot number - 1 for parameter `number`; unregistered slots stay
// empty. A plain value: the project file reader works on a copy and applies it whole.
#include <array>
#include <optional>

#include "core/project/ParameterEntry.h"

namespace fvx {

class ParameterTable {
 public:
  static constexpr int kSlots = 300;

  // The entry of parameter `number` (1-based); nullptr for an empty slot or a number outside.
  // Inline: the reader asks for every slot of every parameter line.
  ParameterEntry* Entry(int number) {
    if (number < 1 || number > kSlots || !slots_[number - 1]) return nullptr;
    return &*slots_[number - 1];
  }
  const ParameterEntry* Entry(int number) const { return const_cast<ParameterTable*>(this)->Entry(number); }
  // Puts the entry into the slot of its number; false when the number has no slot.
  bool Put(const ParameterEntry& entry);

 private:
  std::array<std::optional<ParameterEntry>, kSlots> slots_;
};

}  // namespace fvx
