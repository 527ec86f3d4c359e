#include "app/SummaryText.h"

#include <ostream>
#include <vector>

#include "app/AlignedTable.h"
#include "core/summary/PlantSummary.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

using Kind = SummaryColumnKind;

const std::vector<SummaryColumn> kShown{{Kind::Path},
                                        {Kind::ProjectName},
                                        {Kind::BestMethod},
                                        {Kind::SavingBasis},
                                        {Kind::BestSaving},
                                        {Kind::KwhSaved},
                                        {Kind::Co2Saved},
                                        {Kind::Co2Unit},
                                        {Kind::NetInvestment},
                                        {Kind::NetPresentValue},
                                        {Kind::InternalRateOfReturn},
                                        {Kind::Status}};

// A path longer than this is cut at its start, so that one deep folder does not pad every row of
// the table to its width; the end, which names the file, stays.
constexpr std::size_t kWidestPath = 48;

std::string CutPath(const std::string& path) {
  const std::size_t length = Utf8Length(path);
  if (length <= kWidestPath) return path;
  std::string cut = "\xE2\x80\xA6";  // …
  std::size_t skip = length - (kWidestPath - 1);
  std::size_t pos = 0;
  while (skip > 0 && pos < path.size()) {
    ++pos;
    while (pos < path.size() && (static_cast<unsigned char>(path[pos]) & 0xC0) == 0x80) ++pos;
    --skip;
  }
  return cut + path.substr(pos);
}

}  // namespace

std::string TerminalText(std::string_view text) {
  std::string shown = Utf8Replaced(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return shown;
}

void PrintSummaryText(const PlantSummary& summary, std::ostream& out) {
  std::vector<std::vector<std::string>> table(1);
  for (const SummaryColumn& column : kShown) table[0].push_back(summary.Header(column));
  for (const SummaryRow& row : summary.Rows()) {
    if (!summary.Shown(row)) continue;
    table.emplace_back();
    for (const SummaryColumn& column : kShown) {
      const std::string text = TerminalText(summary.Cell(row, column).text);
      table.back().push_back(column.kind == Kind::Path ? CutPath(text) : text);
    }
  }
  for (const TotalLine& line : summary.TotalLines()) {
    if (std::holds_alternative<PowerTotal>(line)) continue;  // the text shows no motor power
    table.emplace_back();
    for (const SummaryColumn& column : kShown) {
      table.back().push_back(TerminalText(summary.TotalLineCell(line, column).text));
    }
  }
  PrintTable(out, table);
  if (const auto note = summary.PartialNote()) out << *note << '\n';
}

}  // namespace fvx
