#include "app/SummaryText.h"

#include <ostream>
#include <vector>

#include "app/AlignedTable.h"
#include "core/summary/PlantSummary.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

using Kind = SummaryColumnKind;

// A terminal is narrow: the saving's basis only where some project names its installed control,
// the money over the drive's life only where some project gives a life.
std::vector<SummaryColumn> ShownColumns(const PlantSummary& summary) {
  bool installed = false, life = false;
  for (const SummaryRow& row : summary.Rows()) {
    if (!summary.Shown(row)) continue;
    installed = installed || row.againstInstalled;
    life = life || summary.LifeOf(row);
  }
  std::vector<SummaryColumn> columns{{Kind::Path}, {Kind::ProjectName}, {Kind::BestMethod}};
  if (installed) columns.push_back({Kind::SavingBasis});
  for (Kind kind : {Kind::BestSaving, Kind::KwhSaved, Kind::Co2Saved, Kind::Co2Unit}) columns.push_back({kind});
  if (life) {
    for (Kind kind : {Kind::NetInvestment, Kind::NetPresentValue, Kind::InternalRateOfReturn})
      columns.push_back({kind});
  }
  columns.push_back({Kind::Status});
  return columns;
}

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
  const std::vector<SummaryColumn> shown = ShownColumns(summary);
  std::vector<std::vector<std::string>> table(1);
  for (const SummaryColumn& column : shown) table[0].push_back(summary.Header(column));
  for (const SummaryRow& row : summary.Rows()) {
    if (!summary.Shown(row)) continue;
    table.emplace_back();
    for (const SummaryColumn& column : shown) {
      const std::string text = TerminalText(summary.Cell(row, column).text);
      table.back().push_back(column.kind == Kind::Path ? CutPath(text) : text);
    }
  }
  for (const TotalLine& line : summary.TotalLines()) {
    if (std::holds_alternative<PowerTotal>(line)) continue;  // the text shows no motor power
    table.emplace_back();
    for (const SummaryColumn& column : shown) {
      table.back().push_back(TerminalText(summary.TotalLineCell(line, column).text));
    }
  }
  PrintTable(out, table);
  if (const auto note = summary.PartialNote()) out << *note << '\n';
}

}  // namespace fvx
