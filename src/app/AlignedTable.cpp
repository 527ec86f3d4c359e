#include "app/AlignedTable.h"

#include <algorithm>
#include <ostream>

#include "core/text/Utf8.h"

namespace fvx {

// No control character of a cell (a currency from a file may hold an escape) reaches the terminal.
void PrintTable(std::ostream& out, std::vector<std::vector<std::string>> table) {
  for (auto& line : table)
    for (auto& cell : line) cell = ControlsShown(cell);
  std::vector<std::size_t> widths;
  for (const auto& line : table) {
    widths.resize(std::max(widths.size(), line.size()));
    for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], Utf8Length(line[c]));
  }
  for (const auto& line : table) {
    std::string text = "  ";
    for (std::size_t c = 0; c < line.size(); ++c) {
      const std::string padding(widths[c] - Utf8Length(line[c]), ' ');
      text += c == 0 ? line[c] + padding : "   " + padding + line[c];
    }
    out << text << '\n';
  }
}

}  // namespace fvx
