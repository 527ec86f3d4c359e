#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/summary/PlantSummary.h"
#include "core/summary/SummaryPagePlan.h"

namespace fvx {
namespace {

ProjectOutcome Project(const std::string& path, SummaryStatus status = SummaryStatus::Ok) {
  ProjectOutcome outcome;
  outcome.path = path;
  outcome.status = status;
  outcome.texts = {path, "Acme", "FAN", "kW", "$", 10, 8760, true};
  if (!Estimated(status)) return outcome;
  EstimatePage page;
  page.weightLabel = "(Kg)";
  page.costList = {{"Variable Speed Drive", "", 100}, {"No Speed Control", "", 300}};
  page.rows = {{"No Speed Control", "", 200, "", false, "", "", 1.0, 1.0, {PaybackKind::Years, 1}}};
  outcome.page = page;
  return outcome;
}

// A page as a line: its heading, then "r" and the path of each project, "t" and the first cell
// of each line of totals.
std::string Shown(const PlantSummary& summary, const PlannedPage& page) {
  std::string text = page.kind == SummaryPageKind::Portfolio ? "picture " + std::to_string(page.curve) : page.heading;
  for (std::size_t row : page.rows) text += " | r " + summary.Rows()[row].path;
  for (const TotalLine& line : page.totals)
    text += " | t " + summary.TotalLineCell(line, {SummaryColumnKind::Path}).text;
  return text;
}

std::vector<std::string> Plan(const PlantSummary& summary, const PagePlanRequest& request) {
  std::vector<std::string> pages;
  for (const PlannedPage& page : PlanSummaryPages(summary, request)) pages.push_back(Shown(summary, page));
  return pages;
}

PlantSummary Plant() {
  PlantSummary summary;
  summary.SetRoots({"/plant"});
  for (const char* path : {"/plant/south/s1", "/plant/north/n1", "/plant/top", "/plant/north/deep/n2",
                           "/plant/south/s2", "/plant/north/n3"}) {
    summary.Add(Project(path));
  }
  summary.Add(Project("/plant/south/broken", SummaryStatus::NotProjectFile));
  return summary;
}

// The totals first, then each site (in the order of its name) with its projects in the rows'
// order and its subtotal, the projects of no site, and the pictures last. A section runs on over
// pages of three lines; every project in one list only when asked.
TEST(SummaryPagePlan, TotalsThenEachSiteThenThePictures) {
  const PlantSummary summary = Plant();
  EXPECT_EQ(Plan(summary, {3, false, 1}),
            (std::vector<std::string>{
                "Totals | t Site total: north | t Site total: south | t Total",
                "Totals | t Total",
                "Site: north | r /plant/north/n1 | r /plant/north/deep/n2 | r /plant/north/n3",
                "Site: north | t Site total: north",
                "Site: south | r /plant/south/s1 | r /plant/south/s2 | r /plant/south/broken",
                "Site: south | t Site total: south",
                "Projects of no site | r /plant/top",
                "picture 0",
            }));
  const std::vector<std::string> all = Plan(summary, {12, true, 0});
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[4],
            "All projects | r /plant/south/s1 | r /plant/north/n1 | r /plant/top | r /plant/north/deep/n2 | r "
            "/plant/south/s2 | r /plant/north/n3 | r /plant/south/broken | t Site total: north | t Site total: south | "
            "t Total | t Total");
}

// The filter's projects alone, and a site it leaves empty has no page; a plant without sites
// lists its projects under one heading; a summary with nothing estimated has no totals page, and
// an empty one still has a page.
TEST(SummaryPagePlan, FilteredFlatAndEmptyPlants) {
  PlantSummary summary = Plant();
  SummaryFilter filter;
  filter.site = "south";
  summary.SetFilter(filter);
  EXPECT_EQ(Plan(summary, {10, false, 0}),
            (std::vector<std::string>{"Totals | t Site total: south | t Total | t Total",
                                      "Site: south | r /plant/south/s1 | r /plant/south/s2 | r /plant/south/broken | t "
                                      "Site total: south"}));
  PlantSummary flat;
  flat.Add(Project("a"));
  flat.Add(Project("b", SummaryStatus::Unreadable));
  EXPECT_EQ(Plan(flat, {10, false, 0}),
            (std::vector<std::string>{"Totals | t Total | t Total", "Projects | r a | r b"}));
  PlantSummary broken;
  broken.Add(Project("b", SummaryStatus::Unreadable));
  EXPECT_EQ(Plan(broken, {10, false, 0}), (std::vector<std::string>{"Projects | r b"}));
  EXPECT_EQ(Plan(PlantSummary(), {10, false, 0}), (std::vector<std::string>{"Projects"}));
}

}  // namespace
}  // namespace fvx
