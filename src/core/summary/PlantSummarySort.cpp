// The orders the plant summary's rows can be put in.
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "core/summary/PlantSummary.h"
#include "core/summary/SummaryPaybacks.h"

namespace fvx {
namespace {

using Kind = SummaryColumnKind;

// The names the command line sorts by, and the column each stands for.
constexpr std::array<std::pair<std::string_view, Kind>, 19> kSortKeys{{
    {"path", Kind::Path},
    {"project", Kind::ProjectName},
    {"company", Kind::Company},
    {"application", Kind::Application},
    {"power", Kind::MotorPower},
    {"hours", Kind::AnnualHours},
    {"currency", Kind::Currency},
    {"saving", Kind::BestSaving},
    {"kwh", Kind::KwhSaved},
    {"co2", Kind::Co2Saved},
    {"payback", Kind::Payback},
    {"status", Kind::Status},
    {"basis", Kind::SavingBasis},
    {"installed", Kind::InstalledControl},
    {"installed-saving", Kind::InstalledSaving},
    {"investment", Kind::NetInvestment},
    {"npv", Kind::NetPresentValue},
    {"irr", Kind::InternalRateOfReturn},
    {"discounted-payback", Kind::DiscountedPayback},
}};

bool IsMoney(Kind kind) {
  return kind == Kind::AnnualCost || kind == Kind::BestSaving || kind == Kind::InstalledSaving ||
         kind == Kind::NetInvestment || kind == Kind::NetPresentValue;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A figure of the money over the drive's life as it sorts: a kind that has no number goes beyond
// every number, "Immediately" as the soonest payback and the largest return, "Never" as the latest
// and the least.
std::optional<double> LifeOrder(const LifeFigures* life, Kind kind) {
  if (!life) return std::nullopt;
  if (kind == Kind::InternalRateOfReturn) {
    if (life->internalRateOfReturn) return *life->internalRateOfReturn;
    return RateKindOf(*life).kind == PaybackKind::Immediately ? kInfinity : -kInfinity;
  }
  const Payback payback = AsPayback(life->discountedPayback);
  if (payback.kind == PaybackKind::Years) return payback.years;
  return payback.kind == PaybackKind::Immediately ? -kInfinity : kInfinity;
}

}  // namespace

std::string SortKeyNames() {
  std::string names;
  for (const auto& [name, kind] : kSortKeys) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

std::optional<std::vector<std::size_t>> PlantSummary::SortBy(std::string_view key, bool ascending) {
  const auto found = std::find_if(kSortKeys.begin(), kSortKeys.end(), [key](const auto& k) { return k.first == key; });
  if (found == kSortKeys.end()) return std::nullopt;
  // The payback of a row is the one against its best saving.
  if (found->second == Kind::Payback) return SortByPayback(std::nullopt, ascending);
  return Sort({found->second}, ascending);
}

std::vector<std::size_t> PlantSummary::Sort(const SummaryColumn& column, bool ascending) {
  if (column.kind == Kind::Payback) return SortByPayback(column.method, ascending);
  // Figures compare as numbers, texts as texts; a row without either goes last either way.
  struct Key {
    SummaryCell cell;
    std::string group;  // money compares only within its currency
    std::size_t row;
  };
  const bool money = IsMoney(column.kind);
  const bool life = column.kind == Kind::InternalRateOfReturn || column.kind == Kind::DiscountedPayback;
  std::vector<Key> keys;
  keys.reserve(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    Key key{Cell(rows_[r], column), money ? Label(rows_[r].currency) : std::string(), r};
    if (column.kind == Kind::MotorPower && key.cell.number) key.cell.number = Kilowatts(rows_[r]);
    if (life) key.cell.number = LifeOrder(LifeOf(rows_[r]), column.kind);
    keys.push_back(std::move(key));
  }
  const auto before = [this, ascending](const Key& a, const Key& b) {
    const SummaryCell& x = a.cell;
    const SummaryCell& y = b.cell;
    const bool xEmpty = !x.number && x.text.empty(), yEmpty = !y.number && y.text.empty();
    if (xEmpty || yEmpty) return !xEmpty && yEmpty;
    if (a.group != b.group) return TextBefore(a.group, b.group);
    if (x.number && y.number) return ascending ? *x.number < *y.number : *y.number < *x.number;
    return ascending ? TextBefore(x.text, y.text) : TextBefore(y.text, x.text);
  };
  std::stable_sort(keys.begin(), keys.end(), before);
  std::vector<std::size_t> order;
  order.reserve(keys.size());
  for (const Key& key : keys) order.push_back(key.row);
  Reorder(order);
  return order;
}

// Immediately first, then the years, then Never (the other way round when descending); a row
// with no payback for the method goes last either way.
std::vector<std::size_t> PlantSummary::SortByPayback(std::optional<MethodId> method, bool ascending) {
  std::vector<std::pair<std::optional<Payback>, std::size_t>> keys;
  keys.reserve(rows_.size());
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const SummaryMethod* m = method ? FindMethod(rows_[r], *method) : nullptr;
    keys.emplace_back(method ? (m ? m->payback : std::nullopt) : BestPayback(rows_[r]), r);
  }
  std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
    if (!a.first || !b.first) return a.first && !b.first;
    return ascending ? PaysBackSooner(*a.first, *b.first) : PaysBackSooner(*b.first, *a.first);
  });
  std::vector<std::size_t> order;
  order.reserve(keys.size());
  for (const auto& key : keys) order.push_back(key.second);
  Reorder(order);
  return order;
}

void PlantSummary::Reorder(const std::vector<std::size_t>& order) {
  std::vector<SummaryRow> sorted;
  sorted.reserve(rows_.size());
  for (std::size_t r : order) sorted.push_back(std::move(rows_[r]));
  rows_ = std::move(sorted);
}

bool PlantSummary::TextBefore(const std::string& a, const std::string& b) const {
  return textBefore_ ? textBefore_(a, b) : a < b;
}

}  // namespace fvx
