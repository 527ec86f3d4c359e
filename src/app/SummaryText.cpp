#include "app/SummaryText.h"

#include <ostream>
#include <vector>

#include "app/AlignedTable.h"
#include "core/summary/PlantSummary.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

using Kind = SummaryColumnKind;

const std::vector<SummaryColumn> kShown{{Kind::Path},     {Kind::ProjectName}, {Kind::BestMethod}, {Kind::BestSaving},
                                        {Kind::KwhSaved}, {Kind::Co2Saved},    {Kind::Co2Unit},    {Kind::Status}};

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
    for (const SummaryColumn& column : kShown) table.back().push_back(TerminalText(summary.Cell(row, column).text));
  }
  for (const TotalLine& line : summary.TotalLines()) {
    if (std::holds_alternative<PowerTotal>(line)) continue;  // the text shows no motor power
    table.emplace_back();
    for (const SummaryColumn& column : kShown) {
      table.back().push_back(TerminalText(summary.TotalLineCell(line, column).text));
    }
  }
  PrintTable(out, table);
}

}  // namespace fvx
