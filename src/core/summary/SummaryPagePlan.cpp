/*
 * Groups the shown rows by site in one pass, then lays the sections out in turn, each cut into
 * pages by AddSection and begun on a page of its own. Pages hold row indices rather than rows, so
 * a plan fits only the summary it was made from, with its rows unchanged.
 */
#include "core/summary/SummaryPagePlan.h"

#include <algorithm>
#include <map>

#include "core/summary/PlantSummary.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

// A section's lines cut into pages: the projects first, then its totals.
void AddSection(std::vector<PlannedPage>& pages, const std::string& heading, const std::vector<std::size_t>& rows,
                const std::vector<TotalLine>& totals, std::size_t perPage) {
  const std::size_t lines = rows.size() + totals.size();
  // Rows and totals count as one run of lines: 5 rows and 2 totals at 3 a page give 3 rows, then 2
  // rows and a total, then the last total. A section without lines adds no page, so its heading
  // does not appear either.
  for (std::size_t first = 0; first < lines; first += perPage) {
    PlannedPage page;
    page.heading = heading;
    const std::size_t end = std::min(lines, first + perPage);
    for (std::size_t line = first; line < end; ++line) {
      if (line < rows.size())
        page.rows.push_back(rows[line]);
      else
        page.totals.push_back(totals[line - rows.size()]);
    }
    pages.push_back(std::move(page));
  }
}

std::vector<TotalLine> SiteLines(const std::vector<SummaryTotal>& siteTotals, const std::string& site) {
  std::vector<TotalLine> lines;
  for (const SummaryTotal& total : siteTotals) {
    if (total.site == site) lines.emplace_back(total);
  }
  return lines;
}

}  // namespace

std::vector<PlannedPage> PlanSummaryPages(const PlantSummary& summary, const PagePlanRequest& request) {
  // With 0 lines a page, the loop in AddSection would never move on.
  const std::size_t perPage = std::max<std::size_t>(1, request.linesPerPage);
  std::vector<PlannedPage> pages;
  const std::vector<TotalLine> totals = summary.TotalLines();
  AddSection(pages, "Totals", {}, totals, perPage);

  const std::vector<std::string> sites = summary.Sites();
  std::map<std::string, std::vector<std::size_t>> bySite;
  std::vector<std::size_t> shown;
  for (std::size_t r = 0; r < summary.Rows().size(); ++r) {
    const SummaryRow& row = summary.Rows()[r];
    if (!summary.Shown(row)) continue;
    shown.push_back(r);
    bySite[row.site].push_back(r);
  }
  const std::vector<SummaryTotal> siteTotals = summary.SiteTotals();
  for (const std::string& site : sites) {
    // The look-ups take the site's name as it is; only the heading is made fit to show. A site
    // with no shown rows gets an empty list here.
    AddSection(pages, "Site: " + Utf8Replaced(site), bySite[site], SiteLines(siteTotals, site), perPage);
  }
  AddSection(pages, sites.empty() ? "Projects" : "Projects of no site", bySite[std::string()], {}, perPage);
  if (request.allRows) AddSection(pages, "All projects", shown, totals, perPage);

  for (std::size_t curve = 0; curve < request.curves; ++curve) {
    PlannedPage page;
    page.kind = SummaryPageKind::Portfolio;
    page.heading = "Portfolio";
    page.curve = curve;
    pages.push_back(std::move(page));
  }
  // Reached when no section had a line and no curve was asked for.
  if (pages.empty()) pages.push_back(PlannedPage{SummaryPageKind::Table, "Projects", {}, {}, 0});
  return pages;
}

}  // namespace fvx
