#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/summary/PlantSummary.h"
#include "core/summary/PlantSummaryCsv.h"

namespace fvx {
namespace {

using Kind = SummaryColumnKind;

// An estimated project: its methods with their annual costs, the VFD first, and the rows of the
// page for the others, the largest saving first.
ProjectOutcome Estimated(const std::string& path, const std::string& currency, double vfd,
                         std::vector<std::pair<std::string, double>> others, const std::string& unit = "Lbs",
                         SummaryStatus status = SummaryStatus::Ok) {
  ProjectOutcome outcome;
  outcome.path = path;
  outcome.status = status;
  outcome.texts = {"Project " + path, "Acme", "FAN", "HP", currency, 150, 8760};
  EstimatePage page;
  page.application = "FAN";
  page.weightLabel = "(" + unit + ")";
  page.costList.push_back({"Variable Speed Drive", "", vfd});
  for (const auto& [method, cost] : others) {
    page.costList.push_back({method, "", cost});
    const double saving = cost - vfd;
    page.rows.push_back({method,
                         "",
                         saving,
                         "0.5 Years",
                         false,
                         "",
                         "",
                         saving / 0.1,
                         saving / 0.1 * 0.705,
                         {PaybackKind::Years, 0.5}});
  }
  outcome.page = page;
  return outcome;
}

ProjectOutcome NotEstimated(const std::string& path, SummaryStatus status) {
  ProjectOutcome outcome;
  outcome.path = path;
  outcome.status = status;
  return outcome;
}

PlantSummary Plant() {
  PlantSummary summary;
  summary.Add(Estimated("a.BFV", "$", 100, {{"No Speed Control", 500}, {"Outlet Damper Control", 300}}));
  summary.Add(NotEstimated("b.BFV", SummaryStatus::DutyNot100));
  summary.Add(Estimated("c.BFV", "€", 50, {{"No Speed Control", 80}}));
  summary.Add(Estimated("d.BFV", "$", 10, {{"Outlet Damper Control", 40}, {"No Speed Control", 30}}, "Lbs",
                        SummaryStatus::OpenedWithCorrections));
  summary.Add(Estimated("e.BFV", "$", 10, {{"No Speed Control", 20}}, "Kg"));
  return summary;
}

TEST(PlantSummaryTest, TotalsPerCurrencyAndWeightUnitOfTheEstimatedProjects) {
  const PlantSummary summary = Plant();
  const std::vector<SummaryTotal> totals = summary.Totals();
  ASSERT_EQ(totals.size(), 3u);
  const struct {
    std::string currency, unit;
    int projects;
    double bestSaving, vfdCost;
  } expected[] = {{"$", "Lbs", 2, 400 + 30, 110}, {"€", "Lbs", 1, 30, 50}, {"$", "Kg", 1, 10, 10}};
  for (std::size_t t = 0; t < totals.size(); ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(totals[t].currency, expected[t].currency);
    EXPECT_EQ(totals[t].co2Unit, expected[t].unit);
    EXPECT_EQ(totals[t].projects, expected[t].projects);
    EXPECT_DOUBLE_EQ(totals[t].bestSaving, expected[t].bestSaving);
    EXPECT_DOUBLE_EQ(totals[t].kwhSaved, expected[t].bestSaving / 0.1);
    ASSERT_FALSE(totals[t].annualCost.empty());
    EXPECT_EQ(summary.Methods()[totals[t].annualCost[0].first], "Variable Speed Drive");
    EXPECT_DOUBLE_EQ(totals[t].annualCost[0].second, expected[t].vfdCost);
  }
  const std::vector<PowerTotal> power = summary.PowerTotals();
  ASSERT_EQ(power.size(), 1u);
  EXPECT_EQ(power[0].projects, 4);
  EXPECT_DOUBLE_EQ(power[0].motorPower, 600);
  EXPECT_FALSE(summary.AllClean());
}

TEST(PlantSummaryTest, TheBestSavingIsTheLargestOfTheProject) {
  const PlantSummary summary = Plant();
  const SummaryRow& d = summary.Rows()[3];
  EXPECT_EQ(summary.Cell(d, {Kind::BestMethod}).text, "Outlet Damper Control");
  EXPECT_EQ(summary.Cell(d, {Kind::BestSaving}).number, 30);
  EXPECT_EQ(summary.Cell(d, {Kind::BestSaving}).text, "$ 30");
  EXPECT_EQ(summary.Cell(d, {Kind::Status}).text, "opened with corrections");
  const SummaryRow& b = summary.Rows()[1];
  EXPECT_EQ(summary.Cell(b, {Kind::BestSaving}).text, "");
  EXPECT_EQ(summary.Cell(b, {Kind::MotorPower}).number, std::nullopt);
  EXPECT_EQ(summary.Cell(b, {Kind::Status}).text, "duty total not 100");
}

// A cost column for every method shown; a payback column only for methods compared with.
TEST(PlantSummaryTest, ColumnsForEveryMethodShown) {
  const PlantSummary summary = Plant();
  std::vector<std::string> headers;
  for (const SummaryColumn& column : summary.Columns()) headers.push_back(summary.Header(column));
  EXPECT_EQ(headers, (std::vector<std::string>{
                         "Path", "Project name", "Company", "Application", "Motor power", "Power unit", "Annual hours",
                         "Currency", "Annual cost: Variable Speed Drive", "Annual cost: No Speed Control",
                         "Annual cost: Outlet Damper Control", "Best saving against", "Best saving",
                         "Energy saved (kWh)", "CO2 saved", "CO2 unit", "Payback against No Speed Control",
                         "Payback against Outlet Damper Control", "Status"}));
}

TEST(PlantSummaryTest, SortsByFiguresAndTextsWithEmptyCellsLast) {
  const struct {
    const char* name;
    SummaryColumn column;
    bool ascending;
    std::vector<std::string> paths;
  } cases[] = {
      {"best saving up", {Kind::BestSaving}, true, {"e.BFV", "c.BFV", "d.BFV", "a.BFV", "b.BFV"}},
      {"best saving down", {Kind::BestSaving}, false, {"a.BFV", "c.BFV", "d.BFV", "e.BFV", "b.BFV"}},
      {"status", {Kind::Status}, true, {"b.BFV", "a.BFV", "c.BFV", "e.BFV", "d.BFV"}},
      {"path down", {Kind::Path}, false, {"e.BFV", "d.BFV", "c.BFV", "b.BFV", "a.BFV"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlantSummary summary = Plant();
    summary.Sort(c.column, c.ascending);
    std::vector<std::string> paths;
    for (const SummaryRow& row : summary.Rows()) paths.push_back(row.path);
    EXPECT_EQ(paths, c.paths);
  }
}

// "12.500 Years" would sort before "2.094 Years" as a text: the payback sorts by its number.
TEST(PlantSummaryTest, SortsByPaybackImmediatelyFirstAndNeverLast) {
  const std::pair<const char*, Payback> paybacks[] = {{"twelve.BFV", {PaybackKind::Years, 12.5}},
                                                      {"never.BFV", {PaybackKind::Never}},
                                                      {"two.BFV", {PaybackKind::Years, 2.094}},
                                                      {"now.BFV", {PaybackKind::Immediately}}};
  PlantSummary summary;
  for (const auto& [path, payback] : paybacks) {
    ProjectOutcome outcome = Estimated(path, "$", 100, {{"No Speed Control", 500}});
    outcome.page->rows[0].paybackFigure = payback;
    summary.Add(outcome);
  }
  summary.Add(NotEstimated("unread.BFV", SummaryStatus::Unreadable));
  const SummaryColumn payback = summary.Columns()[summary.Columns().size() - 2];
  ASSERT_EQ(summary.Header(payback), "Payback against No Speed Control");
  const struct {
    bool ascending;
    std::vector<std::string> paths;
  } cases[] = {
      {true, {"now.BFV", "two.BFV", "twelve.BFV", "never.BFV", "unread.BFV"}},
      {false, {"never.BFV", "twelve.BFV", "two.BFV", "now.BFV", "unread.BFV"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ascending);
    summary.Sort(payback, c.ascending);
    std::vector<std::string> paths;
    for (const SummaryRow& row : summary.Rows()) paths.push_back(row.path);
    EXPECT_EQ(paths, c.paths);
  }
  summary.Sort(payback, true);
  EXPECT_EQ(summary.Cell(summary.Rows()[0], payback).text, "Immediately");
  EXPECT_FALSE(summary.Cell(summary.Rows()[0], payback).number.has_value());
  EXPECT_EQ(summary.Cell(summary.Rows()[1], payback).text, "2.094 Years");
  EXPECT_EQ(summary.Cell(summary.Rows()[1], payback).number, 2.094);
  EXPECT_EQ(summary.Cell(summary.Rows()[3], payback).text, "Never");
}

TEST(PlantSummaryTest, CsvHoldsAHeaderEveryRowAndTheTotals) {
  PlantSummary summary;
  summary.Add(Estimated("=cmd|' /C calc'!A0.BFV", "$", 100, {{"No Speed Control", 500}}));
  summary.Add(NotEstimated("hall 3, \"north\".BFV", SummaryStatus::Unreadable));
  std::ostringstream csv;
  WritePlantSummaryCsv(summary, csv);
  EXPECT_EQ(
      csv.str(),
      "Path,Project name,Company,Application,Motor power,Power unit,Annual hours,Currency,"
      "Annual cost: Variable Speed Drive,Annual cost: No Speed Control,Best saving against,Best saving,"
      "Energy saved (kWh),CO2 saved,CO2 unit,Payback against No Speed Control,Status\r\n"
      "'=cmd|' /C calc'!A0.BFV,Project =cmd|' /C calc'!A0.BFV,Acme,FAN,150,HP,8760,$,100,500,No Speed Control,400,"
      "4000,2820,Lbs,0.5,ok\r\n"
      "\"hall 3, \"\"north\"\".BFV\",,,,,,,,,,,,,,,,unreadable\r\n"
      "Total,1 project,,,,,,$,100,500,,400,4000,2820,Lbs,,\r\n"
      "Total,1 project,,,150,HP,,,,,,,,,,,\r\n");
}

}  // namespace
}  // namespace fvx
