#pragma once
// Every fan and pump of a site estimated at once: one row per project, in the order the
// projects were given (path order) until sorted, and the totals per currency. The command line
// and the window only present it; both read its columns here.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/estimate/LifeMoney.h"
#include "core/format/NumberFormat.h"
#include "core/summary/ProjectOutcome.h"
#include "core/summary/RowDraft.h"
#include "core/summary/SummaryFilter.h"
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
  SavingBasis,       // whether the best saving is against the installed control or the costliest method
  InstalledControl,  // blank when the project names none
  InstalledSaving,
  NetInvestment,
  NetPresentValue,  // the money over the drive's life against the best method; blank without a life
  InternalRateOfReturn,
  DiscountedPayback,
};

struct SummaryColumn {
  SummaryColumnKind kind;
  MethodId method = 0;  // of an annual cost or payback column
};

// A cell as shown, and the plain number behind it where it is a figure.
struct SummaryCell {
  SummaryCell() = default;
  SummaryCell(std::string shown, std::optional<double> figure = {}, std::optional<int> places = {})
      : text(std::move(shown)), number(figure), decimals(places) {}

  std::string text;
  std::optional<double> number;
  std::optional<int> decimals;  // where given, a file holds the number rounded as the text shows it
};

// "path, project, company, ...": the names of the columns the summary sorts by.
std::string SortKeyNames();

// The row of an outcome, on any thread; the site as the paths searched, `roots`, make it.
RowDraft DraftOf(const ProjectOutcome& outcome, const std::vector<std::string>& roots);

class PlantSummary {
 public:
  explicit PlantSummary(Separators separators = {}) : separators_(separators) {}

  // The paths searched: the folders directly under them are the sites of the rows added after.
  void SetRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }
  void Add(const ProjectOutcome& outcome) { Add(DraftOf(outcome, roots_)); }
  void Add(RowDraft&& draft);
  // Room for this many rows at once, so a large summary never holds two copies while it grows.
  void Reserve(std::size_t rows) { rows_.reserve(rows); }
  // Lets go of every row, on every core.
  void Clear();

  const std::vector<SummaryRow>& Rows() const { return rows_; }
  const std::vector<std::string>& Methods() const { return methods_; }
  const std::string& Label(LabelId label) const { return labels_[label]; }
  // The projects shown, totalled and written out are those the filter passes; the rows keep
  // the others, so a filter can be changed or taken off.
  void SetFilter(SummaryFilter filter) { filter_ = std::move(filter); }
  const SummaryFilter& Filter() const { return filter_; }
  bool Shown(const SummaryRow& row) const { return Passes(row, filter_); }
  // A run stopped before it had estimated all `found` projects: the summary holds only those
  // before. PartialNote says so, with the counts; none for a whole summary.
  void SetPartial(std::size_t found) { partialOf_ = found; }
  std::optional<std::string> PartialNote() const;
  // The projects a partial summary was to hold; none for a whole summary.
  std::optional<std::size_t> PartialOf() const { return partialOf_; }
  // True when every project was estimated without a word from the program.
  bool AllClean() const;

  // A column for each figure; an annual cost for every method some project shows, a payback for
  // every method some project is compared with.
  std::vector<SummaryColumn> Columns() const;
  std::string Header(const SummaryColumn& column) const;
  SummaryCell Cell(const SummaryRow& row, const SummaryColumn& column) const;
  // Stable, so rows equal in that column keep their order; a row without the figure goes last.
  // Paybacks, discounted ones too, sort by the number, "Immediately" before every number and
  // "Never" after; a rate of return the other way round ("Never" the least); motor power
  // by its kilowatts, horsepower converted; money within each currency, the currencies in the
  // order of texts; texts in the order given to SetTextOrder, else byte by byte.
  // Row i then is the one that was row order[i] before; the order is returned.
  std::vector<std::size_t> Sort(const SummaryColumn& column, bool ascending);
  // By a column named as SortKeyNames() names them; "payback" is against each row's best saving
  // (the installed control's where the project names one).
  // None for a name it does not know.
  std::optional<std::vector<std::size_t>> SortBy(std::string_view key, bool ascending);
  // True when the first text goes before the second, as the user's language orders them.
  using TextOrder = std::function<bool(const std::string&, const std::string&)>;
  void SetTextOrder(TextOrder before) { textBefore_ = std::move(before); }

  // Of the projects shown, in the order each currency first appears.
  std::vector<SummaryTotal> Totals() const { return TotalsOf(false); }
  // Per site and currency, the sites in the order of texts, each site's currencies together.
  std::vector<SummaryTotal> SiteTotals() const;
  // The sites of the rows, in the order of the texts.
  std::vector<std::string> Sites() const;
  // The motor power of every estimated project; none when no project was estimated.
  std::optional<PowerTotal> PowerTotalOf() const;
  std::vector<PowerTotal> PowerTotals() const;
  // The money over the drive's life of a row; none for a project that gives no life.
  const LifeFigures* LifeOf(const SummaryRow& row) const { return row.life ? &lives_[row.life - 1] : nullptr; }
  // The motor power of a row in kilowatts, whichever unit its project rates it in.
  double Kilowatts(const SummaryRow& row) const;
  // Every line under the rows, in the order shown: the sites' subtotals, the plant's totals, the
  // motor power.
  std::vector<TotalLine> TotalLines() const;
  SummaryCell TotalLineCell(const TotalLine& line, const SummaryColumn& column) const;
  // The totals laid out in the columns of the rows: currency, costs, savings, kWh and CO2.
  SummaryCell TotalCell(const SummaryTotal& total, const SummaryColumn& column) const;
  // The motor power summed, in the path, project and power columns: kilowatts, with the
  // horsepower beside them when some project is rated in HP.
  SummaryCell PowerTotalCell(const PowerTotal& total, const SummaryColumn& column) const;

 private:
  // By the payback against `method`; none: against each row's best saving.
  std::vector<std::size_t> SortByPayback(std::optional<MethodId> method, bool ascending);
  std::vector<SummaryTotal> TotalsOf(bool perSite) const;
  // Puts row order[i] at place i.
  void Reorder(const std::vector<std::size_t>& order);
  MethodId MethodOf(std::string_view name);
  LabelId LabelOf(std::string_view text);
  std::string Money(const std::string& currency, const std::optional<double>& value) const;
  // Money as shown, its number rounded the same way in a file.
  SummaryCell MoneyCell(const std::string& currency, const std::optional<double>& value) const;
  SummaryCell LifeCell(const SummaryRow& row, SummaryColumnKind kind) const;
  std::string Figure(const std::optional<double>& value, int decimals) const;
  std::string ProjectCount(int projects) const;
  bool TextBefore(const std::string& a, const std::string& b) const;

  Separators separators_;
  std::vector<SummaryRow> rows_;
  std::vector<std::string> methods_;
  std::vector<std::string> labels_{std::string()};
  std::vector<bool> compared_;      // per method: some row has a payback for it
  std::vector<LifeFigures> lives_;  // of the rows that give one, in the order they came
  TextOrder textBefore_;
  SummaryFilter filter_;
  std::vector<std::string> roots_;
  std::optional<std::size_t> partialOf_;
};

}  // namespace fvx
