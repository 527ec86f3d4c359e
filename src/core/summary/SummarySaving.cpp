#include "core/summary/SummarySaving.h"

namespace fvx {

std::optional<SummarySaving> SummarySavingOf(const EstimatePage& page) {
  if (!page.complete) return std::nullopt;
  const ResultEntry* largest = nullptr;  // the first of equal ones
  for (const ResultEntry& row : page.rows) {
    if (!page.installedControl.empty() && row.method == page.installedControl) return SummarySaving{&row, true};
    if (!largest || row.savingValue > largest->savingValue) largest = &row;
  }
  if (!largest) return std::nullopt;
  return SummarySaving{largest, false};
}

std::string SavingBasisText(bool againstInstalled) {
  return againstInstalled ? "against the installed control" : "against the costliest method";
}

}  // namespace fvx
