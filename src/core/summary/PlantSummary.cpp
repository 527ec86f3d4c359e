/*
 * Turns estimated projects into the rows, columns and cells of a table. DraftOf copies one outcome
 * into a draft without touching a summary; Add then swaps the draft's method names and labels for
 * indices into the summary's own lists and stores the row. Columns, Header and Cell read those
 * lists back, so an index has meaning only in the summary that gave it, and only until Clear. Add
 * changes the lists without a lock, so calls on one summary must not overlap.
 */
#include "core/summary/PlantSummary.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/analysis/Payback.h"
#include "core/summary/InShares.h"
#include "core/summary/Sites.h"
#include "core/summary/SummaryPaybacks.h"
#include "core/summary/SummarySaving.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

using Kind = SummaryColumnKind;

// "(Lbs)" as the page shows it, "Lbs" as a unit.
std::string UnitOf(const std::string& weightLabel) {
  // Both brackets must be there: "(Lbs" passes unchanged. The size is tested first because front()
  // and back() need a text that is not empty.
  if (weightLabel.size() >= 2 && weightLabel.front() == '(' && weightLabel.back() == ')') {
    return weightLabel.substr(1, weightLabel.size() - 2);
  }
  return weightLabel;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // The break goes before a line, and only once there is text, so a single message has none and
  // empty messages at the start leave no blank line.
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

// A method's id is its place in methods_, in the order the names first came.
MethodId PlantSummary::MethodOf(std::string_view name) {
  const auto found = std::find(methods_.begin(), methods_.end(), name);
  if (found != methods_.end()) return static_cast<MethodId>(found - methods_.begin());
  methods_.emplace_back(name);
  // Grows in step with methods_, since Add and Columns index it by the same id.
  compared_.push_back(false);
  return static_cast<MethodId>(methods_.size() - 1);
}

// Place 0 holds the empty text from the start, so an empty label gets id 0 and adds nothing.
LabelId PlantSummary::LabelOf(std::string_view text) {
  const auto found = std::find(labels_.begin(), labels_.end(), text);
  if (found != labels_.end()) return static_cast<LabelId>(found - labels_.begin());
  labels_.emplace_back(text);
  return static_cast<LabelId>(labels_.size() - 1);
}

RowDraft DraftOf(const ProjectOutcome& outcome, const std::vector<std::string>& roots) {
  RowDraft draft;
  SummaryRow& row = draft.row;
  row.path = outcome.path;
  row.status = outcome.status;
  row.messages = Joined(outcome.messages);
  row.sameAs = outcome.sameAs;
  row.site = SiteOf(outcome.path, roots);
  const ProjectTexts& t = outcome.texts;
  row.projectName = t.projectName;
  row.company = t.company;
  draft.application = t.application;
  draft.powerUnit = t.powerUnit;
  draft.currency = t.currency;
  row.motorPower = t.motorPower;
  row.co2Kilograms = t.co2Kilograms;
  row.annualHours = t.annualHours;
  if (const auto& page = outcome.page) {
    draft.co2Unit = UnitOf(page->weightLabel);
    // Exactly the room the methods take: grown one by one, a row of five would hold room for eight.
    row.methods.reserve(page->costList.size());
    for (const CostEntry& cost : page->costList) {
      // The id 0 is a placeholder: ids belong to a summary, which the draft does not know. The
      // name goes into the draft in the same order as the methods, and Add sets the id from it.
      SummaryMethod method{0, std::nullopt, std::nullopt};
      // An incomplete page still lists its methods, but their costs stay blank.
      if (page->complete) method.annualCost = cost.annualCost;
      for (const ResultEntry& result : page->rows) {
        // A method without a result row keeps no payback; if several rows match, the last one
        // counts.
        if (result.method == cost.method) method.payback = result.paybackFigure;
      }
      draft.AddMethodName(cost.method);
      row.methods.push_back(method);
    }
    if (const std::optional<SummarySaving> best = SummarySavingOf(*page)) {
      // Must come after the names of all cost entries, because Add takes the name that follows
      // them for the best method.
      draft.AddMethodName(best->entry->method);
      // Only marks that there is a best method; Add puts the real id in its place.
      row.bestMethod = 0;
      row.againstInstalled = best->againstInstalled;
      row.bestSaving = best->entry->savingValue;
      row.kwhSaved = best->kwhSaved;
      row.co2Saved = best->co2Saved;
      row.netInvestment = page->netInvestment;
      draft.life = best->entry->life;
    }
  }
  return draft;
}

void PlantSummary::Add(RowDraft&& draft) {
  SummaryRow& row = draft.row;
  row.application = LabelOf(draft.application);
  row.powerUnit = LabelOf(draft.powerUnit);
  row.currency = LabelOf(draft.currency);
  row.co2Unit = LabelOf(draft.co2Unit);
  // Names come back by position: with three cost entries, names 0 to 2 set the ids in row.methods
  // and name 3 is the best method. The return there leaves only the lambda.
  draft.ForEachMethodName([&](std::size_t k, std::string_view name) {
    const MethodId method = MethodOf(name);
    if (k == row.methods.size()) {
      row.bestMethod = method;
      return;
    }
    row.methods[k].method = method;
    // One payback in one row is enough to give the method its payback column.
    if (row.methods[k].payback) compared_[method] = true;
  });
  if (draft.life) {
    lives_.push_back(*draft.life);
    // One more than the index: the first life is stored as 1 and read from lives_[0], which leaves
    // 0 for a row without a life.
    row.life = static_cast<std::uint32_t>(lives_.size());
  }
  // Comes last, since `row` refers into the draft and is moved from here.
  rows_.push_back(std::move(row));
}

std::optional<std::string> PlantSummary::PartialNote() const {
  // The note counts the rows held, whether the filter shows them or not.
  if (!partialOf_) return std::nullopt;
  return "Partial summary: the run was cancelled after " + FormatGrouped(separators_, 0, rows_.size()) + " of " +
         FormatGrouped(separators_, 0, *partialOf_) + " projects; the totals are of those alone.";
}

void PlantSummary::Clear() {
  partialOf_.reset();
  // A hundred thousand rows let go one after another would keep the caller waiting.
  InShares(rows_.size(), 4096, [this](std::size_t begin, std::size_t end) {
    // The shares do not overlap, and InShares joins its threads before it returns, so the clear()
    // after it runs alone. Below 8192 rows there is one share, on the calling thread.
    for (std::size_t r = begin; r < end; ++r) rows_[r] = SummaryRow();
  });
  rows_.clear();
  // The rows' ids point into these lists, so they may go only together with the rows. The filter,
  // roots, separators and text order stay.
  methods_.clear();
  compared_.clear();
  lives_.clear();
  // Puts the empty text back at place 0, as in a new summary.
  labels_.assign(1, std::string());
}

// Looks at every row held, filtered out or not; a summary without rows gives true.
bool PlantSummary::AllClean() const {
  return std::all_of(rows_.begin(), rows_.end(), [](const SummaryRow& r) {
    return r.status == SummaryStatus::Ok || r.status == SummaryStatus::Copy;
  });
}

// Built from all rows added, not from those the filter passes, so changing the filter leaves the
// columns as they are.
std::vector<SummaryColumn> PlantSummary::Columns() const {
  std::vector<SummaryColumn> columns;
  for (Kind kind : {Kind::Path, Kind::ProjectName, Kind::Company, Kind::Application, Kind::MotorPower, Kind::PowerUnit,
                    Kind::AnnualHours, Kind::Currency}) {
    columns.push_back({kind});
  }
  for (std::size_t m = 0; m < methods_.size(); ++m) columns.push_back({Kind::AnnualCost, static_cast<MethodId>(m)});
  for (Kind kind : {Kind::BestMethod, Kind::SavingBasis, Kind::BestSaving, Kind::KwhSaved, Kind::Co2Saved,
                    Kind::Co2Unit, Kind::InstalledControl, Kind::InstalledSaving, Kind::NetInvestment,
                    Kind::NetPresentValue, Kind::InternalRateOfReturn, Kind::DiscountedPayback}) {
    columns.push_back({kind});
  }
  for (std::size_t m = 0; m < methods_.size(); ++m) {
    if (compared_[m]) columns.push_back({Kind::Payback, static_cast<MethodId>(m)});
  }
  columns.push_back({Kind::Status});
  return columns;
}

std::string PlantSummary::Header(const SummaryColumn& column) const {
  switch (column.kind) {
    case Kind::Path: return "Path";
    case Kind::ProjectName: return "Project name";
    case Kind::Company: return "Company";
    case Kind::Application: return "Application";
    case Kind::MotorPower: return "Motor power";
    case Kind::PowerUnit: return "Power unit";
    case Kind::AnnualHours: return "Annual hours";
    case Kind::Currency: return "Currency";
    case Kind::AnnualCost: return "Annual cost: " + methods_[column.method];
    case Kind::BestMethod: return "Best saving against";
    case Kind::BestSaving: return "Best saving";
    case Kind::KwhSaved: return "Energy saved (kWh)";
    case Kind::Co2Saved: return "CO2 saved";
    case Kind::Co2Unit: return "CO2 unit";
    case Kind::Payback: return "Payback against " + methods_[column.method];
    case Kind::Status: return "Status";
    case Kind::SavingBasis: return "Saving basis";
    case Kind::InstalledControl: return "Installed control";
    case Kind::InstalledSaving: return "Saving against installed control";
    case Kind::NetInvestment: return "Net investment";
    case Kind::NetPresentValue: return "Net present value";
    case Kind::InternalRateOfReturn: return "Internal rate of return (%)";
    case Kind::DiscountedPayback: return "Discounted payback";
  }
  return {};
}

// A missing value gives an empty text without the currency, so it cannot be taken for a zero.
std::string PlantSummary::Money(const std::string& currency, const std::optional<double>& value) const {
  return value ? currency + " " + FormatGrouped(separators_, 0, *value) : std::string();
}

// The 0 places have a file round the number as the text does; the annual cost and best saving
// cells give no places.
SummaryCell PlantSummary::MoneyCell(const std::string& currency, const std::optional<double>& value) const {
  return {Money(currency, value), value, 0};
}

SummaryCell PlantSummary::LifeCell(const SummaryRow& row, Kind kind) const {
  // Also guards the next line, as LifeOf gives a null pointer for a row without a life.
  if (!row.life) return {};
  const LifeFigures& life = *LifeOf(row);
  switch (kind) {
    case Kind::NetPresentValue: return MoneyCell(Label(row.currency), life.netPresentValue);
    case Kind::InternalRateOfReturn: {
      // Without a rate the cell shows words and holds no number.
      if (!life.internalRateOfReturn) return {PaybackTextOf(RateKindOf(life), separators_).text, {}};
      // The rate is held as a fraction: 0.125 becomes 12.5, in the text and in the number alike.
      const double percent = *life.internalRateOfReturn * 100;
      return {Figure(percent, 1), percent, 1};
    }
    case Kind::DiscountedPayback: {
      const Payback payback = AsPayback(life.discountedPayback);
      return {PaybackTextOf(payback, separators_).text, YearsOf(payback), 3};
    }
    default: return {};
  }
}

std::string PlantSummary::Figure(const std::optional<double>& value, int decimals) const {
  return value ? FormatGrouped(separators_, decimals, *value) : std::string();
}

SummaryCell PlantSummary::Cell(const SummaryRow& row, const SummaryColumn& column) const {
  const bool estimated = Estimated(row.status);
  // Keeps the motor power and annual hours of a project that was not estimated blank, whatever
  // numbers its row holds.
  const auto figure = [estimated](double value) { return estimated ? std::optional<double>(value) : std::nullopt; };
  switch (column.kind) {
    case Kind::Path: return {Utf8Replaced(row.path), {}};
    case Kind::ProjectName: return {row.projectName, {}};
    case Kind::Company: return {row.company, {}};
    case Kind::Application: return {Label(row.application), {}};
    case Kind::MotorPower: {
      const auto power = figure(row.motorPower);
      // Two decimals only for a fractional power: 7.5 gets two, 15 gets none. `power` is tested
      // before it is read, as it may be empty.
      return {Figure(power, power && std::floor(*power) != *power ? 2 : 0), power};
    }
    case Kind::PowerUnit: return {Label(row.powerUnit), {}};
    case Kind::AnnualHours: return {Figure(figure(row.annualHours), 0), figure(row.annualHours)};
    case Kind::Currency: return {Label(row.currency), {}};
    case Kind::AnnualCost: {
      // Null when the row does not have this method, as columns cover the methods of all projects;
      // the cell is then blank.
      const SummaryMethod* method = FindMethod(row, column.method);
      const auto cost = method ? method->annualCost : std::nullopt;
      return {Money(Label(row.currency), cost), cost};
    }
    case Kind::BestMethod: return {row.bestMethod ? methods_[*row.bestMethod] : std::string(), {}};
    case Kind::BestSaving: return {Money(Label(row.currency), row.bestSaving), row.bestSaving};
    case Kind::KwhSaved: return {Figure(row.kwhSaved, 0), row.kwhSaved};
    case Kind::Co2Saved: return {Figure(row.co2Saved, 0), row.co2Saved};
    case Kind::Co2Unit: return {Label(row.co2Unit), {}};
    case Kind::Payback: {
      const SummaryMethod* method = FindMethod(row, column.method);
      if (!method || !method->payback) return {};
      return {PaybackTextOf(*method->payback, separators_).text, YearsOf(*method->payback)};
    }
    case Kind::Status: return {ShownStatus(row.status, row.sameAs), {}};
    case Kind::SavingBasis: return {row.bestMethod ? SavingBasisText(row.againstInstalled) : std::string(), {}};
    // The installed control is the best method when the saving is against it. DraftOf sets both
    // fields together, so bestMethod can be read here.
    case Kind::InstalledControl: return {row.againstInstalled ? methods_[*row.bestMethod] : std::string(), {}};
    case Kind::InstalledSaving:
      return MoneyCell(Label(row.currency), row.againstInstalled ? row.bestSaving : std::nullopt);
    case Kind::NetInvestment:
      // netInvestment is a plain number, so bestMethod decides whether it was set.
      return MoneyCell(Label(row.currency), row.bestMethod ? std::optional<double>(row.netInvestment) : std::nullopt);
    case Kind::NetPresentValue:
    case Kind::InternalRateOfReturn:
    case Kind::DiscountedPayback: return LifeCell(row, column.kind);
  }
  return {};
}

// Only exactly 1 takes the singular; 0 gives "0 projects".
std::string PlantSummary::ProjectCount(int projects) const {
  return FormatGrouped(separators_, 0, projects) + (projects == 1 ? " project" : " projects");
}

}  // namespace fvx
