#pragma once
// What each page of the plant summary on paper holds, before any is painted: first the totals
// with the sites' subtotals, then each site's projects with its subtotals, the projects of no
// site after them, every project in one list only when asked, and the portfolio picture of each
// currency last. A section runs over as many pages as its lines need.
#include <cstddef>
#include <string>
#include <vector>

#include "core/summary/SummaryTotal.h"

namespace fvx {

class PlantSummary;

enum class SummaryPageKind { Table, Portfolio };

struct PlannedPage {
  SummaryPageKind kind = SummaryPageKind::Table;
  std::string heading;            // of its section: "Totals", "Site: north", ...
  std::vector<std::size_t> rows;  // the summary's rows of the projects on it, in the order shown
  std::vector<TotalLine> totals;  // the lines of totals after them
  std::size_t curve = 0;          // of a portfolio page: its place in PortfolioCurvesOf
};

struct PagePlanRequest {
  std::size_t linesPerPage = 1;  // the table's lines one page holds, below its headings
  bool allRows = false;          // every project in one list as well
  std::size_t curves = 0;        // the portfolio's curves, one page each
};

// At least one page, whatever the summary holds.
std::vector<PlannedPage> PlanSummaryPages(const PlantSummary& summary, const PagePlanRequest& request);

}  // namespace fvx
