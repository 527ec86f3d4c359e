#pragma once
// The plant summary window's filters as the user set them, and the filter they make: a status
// chosen from a list, the largest payback and the smallest saving as typed.
#include <optional>
#include <string>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/summary/SummaryFilter.h"

namespace fvx {

struct SummaryFilterFields {
  int status = 0;                     // an index into StatusChoices(): 0 passes every status
  std::string maxPayback, minSaving;  // empty: no limit
  std::optional<std::string> site;    // none: every site
};

// "All statuses", then the status of each kind of row.
std::vector<std::string> StatusChoices();
// "All sites", then the sites.
std::vector<std::string> SiteChoices(const std::vector<std::string>& sites);

struct FilterReading {
  SummaryFilter filter;
  std::vector<std::string> problems;  // a field that does not read as a number filters nothing
};

FilterReading FilterOf(const SummaryFilterFields& fields, const Separators& separators);

}  // namespace fvx
