#pragma once
// The saving a project's summary row is told against: the installed control's when the project
// names one, else the largest of the page, which is the saving against the costliest method.
#include <optional>
#include <string>

#include "core/analysis/ShownPage.h"

namespace fvx {

struct SummarySaving {
  const ResultEntry* entry = nullptr;  // a row of the page
  bool againstInstalled = false;
  // As the page shows them: none where it shows "None", for a method that uses less than the
  // drive (an installed control may).
  std::optional<double> kwhSaved, co2Saved;
};

// None when the page has no complete figures or compares nothing.
std::optional<SummarySaving> SummarySavingOf(const EstimatePage& page);
// "against the installed control" or "against the costliest method".
std::string SavingBasisText(bool againstInstalled);

}  // namespace fvx
