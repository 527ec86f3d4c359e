#pragma once
// Which projects of the plant summary are shown, counted in the totals and written out: the
// rules of the window's filters and of `--max-payback`.
#include <optional>
#include <string>
#include <vector>

#include "core/summary/SummaryRow.h"

namespace fvx {

struct SummaryFilter {
  std::vector<SummaryStatus> statuses;    // those shown; empty: every status
  std::optional<double> maxPaybackYears;  // against each project's best saving
  std::optional<double> minSaving;        // the best saving, in the project's own currency
  std::optional<std::string> site;

  bool operator==(const SummaryFilter&) const = default;
};

// A payback limit passes "Immediately" and any number of years up to it; "Never" and a project
// without a payback pass none. A smallest saving passes only a project with a saving.
bool Passes(const SummaryRow& row, const SummaryFilter& filter);

}  // namespace fvx
