/*
 * Writes a plant summary to a stream as CSV: the header, the rows the summary shows, the total
 * lines and, if there is one, a closing note in a line of its own. The column list is fetched once
 * and passed to AppendLine for header, rows and totals alike, so those lines have the same number
 * of fields and differ only in where their cells come from.
 */
#include "core/summary/PlantSummaryCsv.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/summary/CsvText.h"
#include "core/summary/InOrderRun.h"
#include "core/summary/PlantSummary.h"

namespace fvx {
namespace {

// A number takes precedence over the cell's text, so a cell carrying both is written from the
// number.
std::string Field(const SummaryCell& cell) {
  if (!cell.number) return CsvText(cell.text);
  return cell.decimals ? FormatPlain(*cell.decimals, *cell.number) : CsvNumber(*cell.number);
}

template <typename CellOf>
void AppendLine(std::string& text, const std::vector<SummaryColumn>& columns, CellOf cellOf) {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c > 0) text += ',';
    text += Field(cellOf(columns[c]));
  }
  text += "\r\n";
}

template <typename CellOf>
void WriteLine(std::ostream& out, const std::vector<SummaryColumn>& columns, CellOf cellOf) {
  std::string line;
  AppendLine(line, columns, cellOf);
  out << line;
}

// The project lines, made a few at a time on every core and written in order: a hundred thousand
// rows formatted one after another would keep the caller waiting, and all of them made at once
// would hold the whole file twice.
void WriteRows(const PlantSummary& summary, const std::vector<SummaryColumn>& columns, std::ostream& out) {
  const std::vector<SummaryRow>& rows = summary.Rows();
  constexpr std::size_t kLines = 8;
  // The block count rounds up: 17 rows give (17 + 7) / 8 = 3 blocks, no rows give none.
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  RunInOrder<std::string>((rows.size() + kLines - 1) / kLines, std::max(1u, std::thread::hardware_concurrency()),
                          [&](std::size_t block) {
                            std::string text;
                            for (std::size_t r = block * kLines; r < std::min(rows.size(), (block + 1) * kLines); ++r) {
                              // Blocks are cut over all rows, hidden ones included, so a block may
                              // hold fewer than eight lines or come back empty.
                              if (!summary.Shown(rows[r])) continue;
                              AppendLine(text, columns,
                                         [&](const SummaryColumn& c) { return summary.Cell(rows[r], c); });
                            }
                            return text;
                          },
                          [&](std::size_t, std::string&& text) {
                            out << std::string(std::move(text));  // let go once written
                            return true;
                          });
}

}  // namespace

void WritePlantSummaryCsv(const PlantSummary& summary, std::ostream& out) {
  const std::vector<SummaryColumn> columns = summary.Columns();
  WriteLine(out, columns, [&](const SummaryColumn& c) { return SummaryCell{summary.Header(c), {}}; });
  WriteRows(summary, columns, out);
  for (const TotalLine& line : summary.TotalLines()) {
    WriteLine(out, columns, [&](const SummaryColumn& c) { return summary.TotalLineCell(line, c); });
  }
  if (const auto note = summary.PartialNote()) out << CsvText(*note) << "\r\n";
}

}  // namespace fvx
