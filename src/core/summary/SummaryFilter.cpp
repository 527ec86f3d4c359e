/*
 * Tests one row against each limit that is set; the first one it fails turns it away, and a filter
 * with nothing set passes every row.
 */
#include "core/summary/SummaryFilter.h"

#include <algorithm>

namespace fvx {
namespace {

bool PaysBackWithin(const SummaryRow& row, double years) {
  const std::optional<Payback> payback = BestPayback(row);
  // None comes both from a row without a best method and from a method that has no payback.
  if (!payback) return false;
  switch (payback->kind) {
    case PaybackKind::Immediately: return true;
    case PaybackKind::Years: return payback->years <= years;
    case PaybackKind::Never:
    case PaybackKind::None: return false;
  }
  return false;
}

}  // namespace

bool Passes(const SummaryRow& row, const SummaryFilter& filter) {
  const auto& statuses = filter.statuses;
  if (!statuses.empty() && std::find(statuses.begin(), statuses.end(), row.status) == statuses.end()) return false;
  if (filter.maxPaybackYears && !PaysBackWithin(row, *filter.maxPaybackYears)) return false;
  if (filter.minSaving && !(row.bestSaving && *row.bestSaving >= *filter.minSaving)) return false;
  // A site set to the empty text keeps only the projects of no site.
  if (filter.site && row.site != *filter.site) return false;
  return true;
}

}  // namespace fvx
