/*
 * Picks one row of a complete estimate page and packs its savings; the result's entry points into
 * the page's own rows, so the page must outlive it.
 */
#include "core/summary/SummarySaving.h"

namespace fvx {
namespace {

// Zero stays a saving; a negative value or NaN fails the comparison and becomes none.
std::optional<double> Saved(const std::optional<double>& value) { return value && *value >= 0 ? value : std::nullopt; }

SummarySaving SavingOf(const ResultEntry& entry, bool againstInstalled) {
  return {&entry, againstInstalled, Saved(entry.kwhValue), Saved(entry.co2Value)};
}

}  // namespace

std::optional<SummarySaving> SummarySavingOf(const EstimatePage& page) {
  if (!page.complete) return std::nullopt;
  const ResultEntry* largest = nullptr;  // the first of equal ones
  for (const ResultEntry& row : page.rows) {
    if (!page.installedControl.empty() && row.method == page.installedControl) return SavingOf(row, true);
    // Strictly greater keeps the first of equals: savings of 5, 9, 9 choose the second row.
    if (!largest || row.savingValue > largest->savingValue) largest = &row;
  }
  if (!largest) return std::nullopt;
  return SavingOf(*largest, false);
}

std::string SavingBasisText(bool againstInstalled) {
  return againstInstalled ? "against the installed control" : "against the costliest method";
}

}  // namespace fvx
