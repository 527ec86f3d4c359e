#include "core/summary/PlantSummaryCsv.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/summary/CsvText.h"
#include "core/summary/PlantSummary.h"

namespace fvx {
namespace {

std::string Field(const SummaryCell& cell) {
  if (!cell.number) return CsvText(cell.text);
  return cell.decimals ? FormatPlain(*cell.decimals, *cell.number) : CsvNumber(*cell.number);
}

template <typename CellOf>
std::string Line(const std::vector<SummaryColumn>& columns, CellOf cellOf) {
  std::string line;
  for (std::size_t c = 0; c < columns.size(); ++c) line += (c == 0 ? "" : ",") + Field(cellOf(columns[c]));
  return line + "\r\n";
}

template <typename CellOf>
void WriteLine(std::ostream& out, const std::vector<SummaryColumn>& columns, CellOf cellOf) {
  out << Line(columns, cellOf);
}

// The project lines, a block at a time, each block made a share on each thread and written in
// order: a hundred thousand rows formatted one after another would keep the caller waiting, and
// all of them made at once would hold the whole file twice.
void WriteRows(const PlantSummary& summary, const std::vector<SummaryColumn>& columns, std::ostream& out) {
  const std::vector<SummaryRow>& rows = summary.Rows();
  constexpr std::size_t kBlock = 8192, kShare = 512;
  const std::size_t threads = std::max(1u, std::thread::hardware_concurrency());
  for (std::size_t start = 0; start < rows.size(); start += kBlock) {
    const std::size_t end = std::min(rows.size(), start + kBlock);
    const std::size_t parts = std::clamp<std::size_t>((end - start) / kShare, 1, threads);
    std::vector<std::string> texts(parts);
    const auto make = [&](std::size_t part) {
      for (std::size_t r = start + (end - start) * part / parts; r < start + (end - start) * (part + 1) / parts; ++r) {
        if (!summary.Shown(rows[r])) continue;
        texts[part] += Line(columns, [&](const SummaryColumn& c) { return summary.Cell(rows[r], c); });
      }
    };
    std::vector<std::thread> workers;
    for (std::size_t part = 1; part < parts; ++part) workers.emplace_back(make, part);
    make(0);
    for (std::thread& worker : workers) worker.join();
    for (const std::string& text : texts) out << text;
  }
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
