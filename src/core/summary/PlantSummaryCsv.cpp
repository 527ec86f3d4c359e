#include "core/summary/PlantSummaryCsv.h"

#include <ostream>
#include <string>
#include <vector>

#include "core/summary/CsvText.h"
#include "core/summary/PlantSummary.h"

namespace fvx {
namespace {

std::string Field(const SummaryCell& cell) { return cell.number ? CsvNumber(*cell.number) : CsvText(cell.text); }

template <typename CellOf>
void WriteLine(std::ostream& out, const std::vector<SummaryColumn>& columns, CellOf cellOf) {
  std::string line;
  for (std::size_t c = 0; c < columns.size(); ++c) line += (c == 0 ? "" : ",") + Field(cellOf(columns[c]));
  out << line << "\r\n";
}

}  // namespace

void WritePlantSummaryCsv(const PlantSummary& summary, std::ostream& out) {
  const std::vector<SummaryColumn> columns = summary.Columns();
  WriteLine(out, columns, [&](const SummaryColumn& c) { return SummaryCell{summary.Header(c), {}}; });
  for (const SummaryRow& row : summary.Rows()) {
    if (!summary.Shown(row)) continue;
    WriteLine(out, columns, [&](const SummaryColumn& c) { return summary.Cell(row, c); });
  }
  for (const TotalLine& line : summary.TotalLines()) {
    WriteLine(out, columns, [&](const SummaryColumn& c) { return summary.TotalLineCell(line, c); });
  }
  if (const auto note = summary.PartialNote()) out << CsvText(*note) << "\r\n";
}

}  // namespace fvx
