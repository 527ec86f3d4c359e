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
  ParameterEntry* Entry(int number);
  const ParameterEntry* Entry(int number) const;
  // Puts the entry into the slot of its number; false when the number has no slot.
  bool Put(const ParameterEntry& entry);

 private:
  std::array<std::optional<ParameterEntry>, kSlots> slots_;
};

}  // namespace fvx
