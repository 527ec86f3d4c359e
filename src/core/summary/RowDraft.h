#pragma once
// A project's row made before any summary takes it in, on the thread that estimated the project:
// everything but the numbers of its labels and methods, which only the summary can give, in the
// order it meets them. A hundred thousand projects then cost the summary a look-up of a few
// names each rather than the making of their rows.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/estimate/LifeMoney.h"
#include "core/summary/SummaryRow.h"

namespace fvx {

struct RowDraft {
  SummaryRow row;  // its label and method numbers still unset
  std::string application, powerUnit, currency, co2Unit;
  std::optional<LifeFigures> life;  // the money over the drive's life, which the summary keeps beside its rows

  // The name of each of row.methods in turn, then that of the best saving when there is one.
  void AddMethodName(std::string_view name) {
    const auto size = static_cast<std::uint32_t>(name.size());
    methodNames_.append(reinterpret_cast<const char*>(&size), sizeof size).append(name);
  }
  // Calls `named(k, name)` for the k-th name added.
  template <typename Named>
  void ForEachMethodName(Named named) const {
    const std::string_view names(methodNames_);
    std::size_t k = 0;
    for (std::size_t at = 0; at < names.size(); ++k) {
      std::uint32_t size = 0;
      std::memcpy(&size, names.data() + at, sizeof size);
      named(k, names.substr(at + sizeof size, size));
      at += sizeof size + size;
    }
  }

 private:
  std::string methodNames_;  // each after its length: one block for the whole row
};

}  // namespace fvx
