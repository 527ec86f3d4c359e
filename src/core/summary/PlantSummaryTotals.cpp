// The totals of the plant summary: one per currency, whatever units its projects use.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/summary/PlantSummary.h"
#include "core/summary/SummaryUnits.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

using Kind = SummaryColumnKind;

// The CO2 of one currency in both units, with the unit labels its projects use.
struct Co2Sums {
  // Both sums take in each project added, whatever its unit, so either one is the full total; the
  // flags record which units were met.
  double kilograms = 0, pounds = 0;
  bool anyKilograms = false, anyPounds = false;
  std::string kilogramUnit, poundUnit;

  void Add(double co2, bool inKilograms, const std::string& unit) {
    kilograms += inKilograms ? co2 : co2 * KilogramsPerPound;
    pounds += inKilograms ? co2 / KilogramsPerPound : co2;
    (inKilograms ? anyKilograms : anyPounds) = true;
    std::string& label = inKilograms ? kilogramUnit : poundUnit;
    // The first label that is not empty stands for its unit; later ones are ignored.
    if (label.empty()) label = unit;
  }

  void Into(SummaryTotal& total) const {
    // Without any CO2 figure the total keeps the unit label it was made with.
    if (!anyKilograms && !anyPounds) return;
    // One project in kilograms is enough to make kilograms the main figure. The pounds are added
    // beside them only for a mix: 100 kg and 100 lb, at about 0.4536 kg to the pound, give 145 kg
    // and 320 lb, two ways of stating the same total.
    total.co2Saved = anyKilograms ? kilograms : pounds;
    total.co2Unit = anyKilograms ? kilogramUnit : poundUnit;
    if (anyKilograms && anyPounds) {
      total.co2SavedPounds = pounds;
      total.poundUnit = poundUnit;
    }
  }
};

using TotalKey = std::pair<std::string_view, LabelId>;  // a site, a currency

// Hashes site and currency together. The site part of a key is a view into a row's own string, so
// the rows must stay unchanged while the map is in use.
struct TotalKeyHash {
  std::size_t operator()(const TotalKey& key) const {
    return std::hash<std::string_view>()(key.first) * 31 + key.second;
  }
};

// The sum stays empty until a first value arrives, which keeps "nothing to add up" apart from a
// sum of zero.
void AddTo(std::optional<double>& sum, double value) { sum = sum.value_or(0) + value; }

}  // namespace

// Only the exact label "HP" is converted; a power under any other label is taken as kilowatts
// already.
double PlantSummary::Kilowatts(const SummaryRow& row) const {
  return Label(row.powerUnit) == "HP" ? row.motorPower * KilowattsPerHorsePower : row.motorPower;
}

// Takes the sites of all rows, hidden and not estimated ones too, each once; rows without a site
// add nothing.
std::vector<std::string> PlantSummary::Sites() const {
  std::vector<std::string> sites;
  for (const SummaryRow& row : rows_) {
    if (!row.site.empty() && std::find(sites.begin(), sites.end(), row.site) == sites.end()) sites.push_back(row.site);
  }
  std::stable_sort(sites.begin(), sites.end(), [this](const auto& a, const auto& b) { return TextBefore(a, b); });
  return sites;
}

// Adds up the shown, estimated rows by currency, or by site and currency when perSite is set; rows
// without a site are then left out. Entry i of co2 belongs to entry i of totals, so the two must
// grow together.
std::vector<SummaryTotal> PlantSummary::TotalsOf(bool perSite) const {
  std::vector<SummaryTotal> totals;
  std::vector<Co2Sums> co2;
  // Each total's place by its site and currency: a plant of a hundred sites has hundreds of them.
  std::unordered_map<TotalKey, std::size_t, TotalKeyHash> places;
  for (const SummaryRow& row : rows_) {
    if (!Estimated(row.status) || !Shown(row) || (perSite && row.site.empty())) continue;
    const std::string_view site = perSite ? std::string_view(row.site) : std::string_view();
    // The size before growing is the index the new total will get, which holds only because
    // emplace_back follows whenever the key was added.
    const auto [place, added] = places.try_emplace({site, row.currency}, totals.size());
    if (added) {
      SummaryTotal& made = totals.emplace_back();
      made.site = site;
      made.currency = Label(row.currency);
      made.co2Unit = Label(row.co2Unit);
      co2.emplace_back();
    }
    // Looked up after a possible emplace_back, since growth can move the totals and leave older
    // iterators dangling.
    const auto total = totals.begin() + static_cast<std::ptrdiff_t>(place->second);
    ++total->projects;
    for (const SummaryMethod& method : row.methods) {
      if (!method.annualCost) continue;
      auto sum = std::find_if(total->annualCost.begin(), total->annualCost.end(),
                              [&method](const auto& s) { return s.first == method.method; });
      // A method met for the first time is appended with a zero sum, so the methods stand in the
      // order they were met.
      if (sum == total->annualCost.end()) sum = total->annualCost.insert(sum, {method.method, 0.0});
      sum->second += *method.annualCost;
    }
    total->bestSaving += row.bestSaving.value_or(0);
    if (row.bestMethod) total->netInvestment += row.netInvestment;
    // Unlike bestSaving above, which counts a missing saving as zero, this total stays empty
    // unless some row compared with the installed control has a saving.
    if (row.againstInstalled && row.bestSaving) AddTo(total->installedSaving, *row.bestSaving);
    if (const LifeFigures* life = LifeOf(row)) AddTo(total->netPresentValue, life->netPresentValue);
    total->kwhSaved += row.kwhSaved.value_or(0);
    if (row.co2Saved) co2[total - totals.begin()].Add(*row.co2Saved, row.co2Kilograms, Label(row.co2Unit));
  }
  // Has to wait for the last row: a single late project in kilograms changes which unit leads.
  for (std::size_t t = 0; t < totals.size(); ++t) co2[t].Into(totals[t]);
  return totals;
}

// Returns nothing when no project counts. As soon as one counted project states its power in HP,
// the horsepower figure is filled in, and it is the whole total converted, not just that project's
// share.
std::optional<PowerTotal> PlantSummary::PowerTotalOf() const {
  PowerTotal total;
  bool anyHorsePower = false;
  for (const SummaryRow& row : rows_) {
    if (!Estimated(row.status) || !Shown(row)) continue;
    ++total.projects;
    total.kilowatts += Kilowatts(row);
    anyHorsePower = anyHorsePower || Label(row.powerUnit) == "HP";
  }
  if (total.projects == 0) return std::nullopt;
  if (anyHorsePower) total.horsePower = total.kilowatts / KilowattsPerHorsePower;
  return total;
}

std::vector<PowerTotal> PlantSummary::PowerTotals() const {
  const std::optional<PowerTotal> total = PowerTotalOf();
  return total ? std::vector<PowerTotal>{*total} : std::vector<PowerTotal>{};
}

std::vector<SummaryTotal> PlantSummary::SiteTotals() const {
  std::vector<SummaryTotal> sites = TotalsOf(true);
  // Being stable, the sort leaves the currencies of one site in the order they first appeared.
  std::stable_sort(sites.begin(), sites.end(),
                   [this](const auto& a, const auto& b) { return TextBefore(a.site, b.site); });
  return sites;
}

// Fixes the order of the closing lines: sites, then the overall totals, then power. The lists
// looped over are temporaries that live until their loop ends, so their entries can be moved out.
std::vector<TotalLine> PlantSummary::TotalLines() const {
  std::vector<TotalLine> lines;
  for (SummaryTotal& total : SiteTotals()) lines.emplace_back(std::move(total));
  for (SummaryTotal& total : Totals()) lines.emplace_back(std::move(total));
  if (const std::optional<PowerTotal> power = PowerTotalOf()) lines.emplace_back(*power);
  return lines;
}

// std::get throws if the line holds neither kind handled here, so a further kind of total line
// needs its own branch.
SummaryCell PlantSummary::TotalLineCell(const TotalLine& line, const SummaryColumn& column) const {
  if (const auto* total = std::get_if<SummaryTotal>(&line)) return TotalCell(*total, column);
  return PowerTotalCell(std::get<PowerTotal>(line), column);
}

SummaryCell PlantSummary::TotalCell(const SummaryTotal& total, const SummaryColumn& column) const {
  switch (column.kind) {
    case Kind::Path: return {total.site.empty() ? "Total" : "Site total: " + Utf8Replaced(total.site), {}};
    case Kind::ProjectName: return {ProjectCount(total.projects), {}};
    case Kind::Currency: return {total.currency, {}};
    case Kind::AnnualCost:
      // A method without a summed cost gives an empty cell, not a zero.
      for (const auto& [method, sum] : total.annualCost) {
        if (method == column.method) return {Money(total.currency, sum), sum};
      }
      return {};
    case Kind::BestSaving: return {Money(total.currency, total.bestSaving), total.bestSaving};
    case Kind::KwhSaved: return {Figure(total.kwhSaved, 0), total.kwhSaved};
    case Kind::Co2Saved: {
      std::string text = Figure(total.co2Saved, 0);
      // The second unit appears in the text alone; the cell's number stays co2Saved, so a reader
      // of the number gets one unit, the one in the CO2 unit column.
      if (total.co2SavedPounds) text += " (" + Figure(total.co2SavedPounds, 0) + " " + total.poundUnit + ")";
      return {text, total.co2Saved};
    }
    case Kind::Co2Unit: return {total.co2Unit, {}};
    case Kind::InstalledSaving: return MoneyCell(total.currency, total.installedSaving);
    case Kind::NetInvestment: return MoneyCell(total.currency, total.netInvestment);
    case Kind::NetPresentValue: return MoneyCell(total.currency, total.netPresentValue);
    // Columns that have no meaningful sum here, such as payback, stay blank.
    default: return {};
  }
}

SummaryCell PlantSummary::PowerTotalCell(const PowerTotal& total, const SummaryColumn& column) const {
  switch (column.kind) {
    case Kind::Path: return {"Total", {}};
    case Kind::ProjectName: return {ProjectCount(total.projects), {}};
    case Kind::MotorPower: {
      std::string text = Figure(total.kilowatts, 2);
      // As with CO2, the horsepower is only in the text; the number is in kilowatts, matching the
      // "kW" given for the unit column.
      if (total.horsePower) text += " (" + Figure(total.horsePower, 2) + " HP)";
      return {text, total.kilowatts};
    }
    case Kind::PowerUnit: return {"kW", {}};
    default: return {};
  }
}

}  // namespace fvx
