#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/summary/PlantSummary.h"
#include "core/summary/PortfolioCurve.h"

namespace fvx {
namespace {

struct Project {
  const char* path;
  const char* currency;
  double netInvestment;
  double saving;
  Payback payback;
  SummaryStatus status = SummaryStatus::Ok;
};

constexpr Payback Years(double years) { return {PaybackKind::Years, years}; }
constexpr Payback Immediately{PaybackKind::Immediately};
constexpr Payback Never{PaybackKind::Never};

// A project whose best saving is against no speed control.
ProjectOutcome Outcome(const Project& p) {
  ProjectOutcome outcome;
  outcome.path = p.path;
  outcome.status = p.status;
  outcome.texts = {p.path, "Acme", "FAN", "kW", p.currency, 100, 8760, true};
  EstimatePage page;
  page.weightLabel = "(Kg)";
  page.netInvestment = p.netInvestment;
  page.costList = {{"Variable Speed Drive", "", 1000}, {"No Speed Control", "", 1000 + p.saving}};
  page.rows = {{"No Speed Control", "", p.saving, "", false, "", "", 1.0, 1.0, p.payback}};
  outcome.page = page;
  return outcome;
}

PlantSummary SummaryOf(const std::vector<Project>& projects) {
  PlantSummary summary;
  for (const Project& p : projects) summary.Add(Outcome(p));
  return summary;
}

struct Expected {
  std::string path;
  double investment, saving;  // summed up to this step
};

void ExpectSteps(const PlantSummary& summary, const PortfolioCurve& curve, const std::vector<Expected>& expected) {
  ASSERT_EQ(curve.steps.size(), expected.size());
  for (std::size_t s = 0; s < expected.size(); ++s) {
    SCOPED_TRACE(expected[s].path);
    EXPECT_EQ(summary.Rows()[curve.steps[s].row].path, expected[s].path);
    EXPECT_DOUBLE_EQ(curve.steps[s].investment, expected[s].investment);
    EXPECT_DOUBLE_EQ(curve.steps[s].saving, expected[s].saving);
  }
}

// Immediately first (the largest saving first among them, even with an incentive above the
// drive's cost), then by the years; equal years the largest saving first, equal both in row order.
// Never is left out and counted; a project not estimated, left out; each currency its own curve.
TEST(PortfolioCurve, ProjectsAreTakenInTheOrderTheyPayBackAndSummed) {
  const PlantSummary summary = SummaryOf({
      {"slow", "$", 3000, 1000, Years(3)},
      {"never", "$", 5000, -20, Never},
      {"free small", "$", 0, 100, Immediately},
      {"tie small", "$", 200, 100, Years(2)},
      {"free large", "$", -500, 900, Immediately},
      {"tie large", "$", 800, 400, Years(2)},
      {"tie large again", "$", 800, 400, Years(2)},
      {"euro", "\xe2\x82\xac", 100, 50, Years(2)},
      {"broken", "$", 0, 0, {}, SummaryStatus::NotProjectFile},
      {"soon", "$", 500, 1000, Years(0.5)},
  });
  const std::vector<PortfolioCurve> curves = PortfolioCurvesOf(summary);
  ASSERT_EQ(curves.size(), 2u);
  EXPECT_EQ(curves[0].currency, "$");
  EXPECT_EQ(curves[0].neverPaysBack, 1);
  ExpectSteps(summary, curves[0],
              {{"free large", -500, 900},
               {"free small", -500, 1000},
               {"soon", 0, 2000},
               {"tie large", 800, 2400},
               {"tie large again", 1600, 2800},
               {"tie small", 1800, 2900},
               {"slow", 4800, 3900}});
  EXPECT_EQ(curves[1].currency, "\xe2\x82\xac");
  ExpectSteps(summary, curves[1], {{"euro", 100, 50}});
}

// The filter's projects alone, and its order is the summary's: sorting the rows changes neither
// the steps nor their sums.
TEST(PortfolioCurve, FollowsTheFilterNotTheTablesOrder) {
  PlantSummary summary = SummaryOf({{"a", "$", 100, 10, Years(10)}, {"b", "$", 50, 50, Years(1)}});
  summary.SortBy("path", false);
  ExpectSteps(summary, PortfolioCurvesOf(summary).at(0), {{"b", 50, 50}, {"a", 150, 60}});
  SummaryFilter filter;
  filter.maxPaybackYears = 5;
  summary.SetFilter(filter);
  ExpectSteps(summary, PortfolioCurvesOf(summary).at(0), {{"b", 50, 50}});
}

// No project estimated: no curve. A curve is drawn from (0, 0) through its steps, and says what it
// left out.
TEST(PortfolioCurve, ChartStartsAtNothingAndNamesWhatIsLeftOut) {
  EXPECT_TRUE(PortfolioCurvesOf(SummaryOf({{"broken", "$", 0, 0, {}, SummaryStatus::Unreadable}})).empty());
  const PlantSummary summary =
      SummaryOf({{"a", "$", 1000, 400, Years(2.5)}, {"n", "$", 10, 0, Never}, {"m", "$", 10, 0, Never}});
  const Chart chart = PortfolioChartOf(PortfolioCurvesOf(summary).at(0), Separators{'.', ','});
  ASSERT_EQ(chart.series.size(), 1u);
  EXPECT_EQ(chart.series[0].points, (std::vector<ChartPoint>{{0, 0}, {1000, 400}}));
  EXPECT_FALSE(chart.view3D);
  EXPECT_EQ(chart.title.back(),
            "Projects in the order they pay back: 1 project; 2 projects that never pay back left out");
  EXPECT_EQ(chart.bottomAxisTitle, "Net investment, summed $");
}

}  // namespace
}  // namespace fvx
