#pragma once
// Every fan and pump of a site estimated at once: one row per project, in the order the
// projects were given (path order) until sorted, and the totals per currency. The command line
// and the window only present it; both read its columns here.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/summary/ProjectOutcome.h"
#include "core/summary/SummaryRow.h"
#include "core/summary/SummaryTotal.h"

namespace fvx {

enum class SummaryColumnKind {
  Path,
  ProjectName,
  Company,
  Application,
  MotorPower,
  PowerUnit,
  AnnualHours,
  Currency,
  AnnualCost,
  BestMethod,
  BestSaving,
  KwhSaved,
  Co2Saved,
  Co2Unit,
  Payback,
  Status,
};

struct SummaryColumn {
  SummaryColumnKind kind;
  MethodId method = 0;  // of an annual cost or payback column
};

// A cell as shown, and the plain number behind it where it is a figure.
struct SummaryCell {
  std::string text;
  std::optional<double> number;
};

class PlantSummary {
 public:
  explicit PlantSummary(Separators separators = {}) : separators_(separators) {}

  void Add(const ProjectOutcome& outcome);
  // Room for this many rows at once, so a large summary never holds two copies while it grows.
  void Reserve(std::size_t rows) { rows_.reserve(rows); }
  void Clear();

  const std::vector<SummaryRow>& Rows() const { return rows_; }
  const std::vector<std::string>& Methods() const { return methods_; }
  const std::string& Label(LabelId label) const { return labels_[label]; }
  // True when every project was estimated without a word from the program.
  bool AllClean() const;

  // A column for each figure; an annual cost for every method some project shows, a payback for
  // every method some project is compared with.
  std::vector<SummaryColumn> Columns() const;
  std::string Header(const SummaryColumn& column) const;
  SummaryCell Cell(const SummaryRow& row, const SummaryColumn& column) const;
  // Stable, so rows equal in that column keep their order; a row without the figure goes last.
  // Paybacks sort by the number, "Immediately" before every number and "Never" after.
  void Sort(const SummaryColumn& column, bool ascending);
  // By the payback against the method of each row's best saving, soonest first. Row i then is
  // the one that was row order[i] before.
  std::vector<std::size_t> SortByBestPayback() { return SortByPayback(std::nullopt, true); }

  // In the order each currency first appears.
  std::vector<SummaryTotal> Totals() const;
  std::vector<PowerTotal> PowerTotals() const;
  // The totals laid out in the columns of the rows: currency, costs, savings, kWh and CO2.
  SummaryCell TotalCell(const SummaryTotal& total, const SummaryColumn& column) const;
  // The motor power summed, in the path, project and power columns.
  SummaryCell PowerTotalCell(const PowerTotal& total, const SummaryColumn& column) const;

 private:
  // By the payback against `method`; none: against each row's best saving.
  std::vector<std::size_t> SortByPayback(std::optional<MethodId> method, bool ascending);
  // Puts row order[i] at place i.
  void Reorder(const std::vector<std::size_t>& order);
  MethodId MethodOf(const std::string& name);
  LabelId LabelOf(const std::string& text);
  std::string Money(const std::string& currency, const std::optional<double>& value) const;
  std::string Figure(const std::optional<double>& value, int decimals) const;
  std::string ProjectCount(int projects) const;

  Separators separators_;
  std::vector<SummaryRow> rows_;
  std::vector<std::string> methods_;
  std::vector<std::string> labels_{std::string()};
  std::vector<bool> compared_;  // per method: some row has a payback for it
};

}  // namespace fvx
