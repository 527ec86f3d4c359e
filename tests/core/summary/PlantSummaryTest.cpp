/*
 * Checks how a plant summary turns project outcomes into rows, columns, cells and totals, and how
 * it sorts, filters and writes them as CSV. The builders at the top give related figures, so an
 * expected value can be worked out by hand: energy is the saving over 0.1, and CO2 is that energy
 * times 0.705. A test adds outcomes to a summary, may sort or filter it, and reads cells, totals
 * or CSV text back. Rows stand in the order they were added until a sort, which is why tests find
 * a project by its index. A sort or a text order changes the summary itself, so a test with
 * several cases builds it anew or orders its steps to suit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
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
  // The unit sets only the last flag and the page's label; the CO2 figure below is the same number
  // for either, so 70.5 means 70.5 kg in a "Kg" project and 70.5 lb in a "Lbs" one.
  outcome.texts = {"Project " + path, "Acme", "FAN", "HP", currency, 150, 8760, unit == "Kg"};
  EstimatePage page;
  page.application = "FAN";
  page.weightLabel = "(" + unit + ")";
  // The drive has a cost but no row, so costList is one longer than rows: rows[1] belongs to
  // costList[2]. Tests that change a row's payback count on this.
  page.costList.push_back({"Variable Speed Drive", "", vfd});
  for (const auto& [method, cost] : others) {
    page.costList.push_back({method, "", cost});
    // The saving is not clamped: a method cheaper than the drive gives a negative one, as 95
    // against 100 gives -5.
    const double saving = cost - vfd;
    // With a cost of 500 against a drive at 100, the row holds a saving of 400, 4000 kWh and 2820
    // of CO2. The payback stands twice, as the text "0.5 Years" and as a figure; tests that need
    // another payback change the figure alone.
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

// A project that gave no estimate: page stays without a value and texts keep their defaults, so
// the row has nothing to show but its path and status.
ProjectOutcome NotEstimated(const std::string& path, SummaryStatus status) {
  ProjectOutcome outcome;
  outcome.path = path;
  outcome.status = status;
  return outcome;
}

// Five projects shared by several tests, added in path order. Their best savings are 400, none, 30
// in euros, 30 and 10, so they hold two currencies, both weight units and one row without figures.
// A change to any number here changes expected values in the tests for totals, columns and
// sorting.
PlantSummary Plant() {
  PlantSummary summary;
  summary.Add(Estimated("a.BFV", "$", 100, {{"No Speed Control", 500}, {"Outlet Damper Control", 300}}));
  summary.Add(NotEstimated("b.BFV", SummaryStatus::DutyNot100));
  summary.Add(Estimated("c.BFV", "€", 50, {{"No Speed Control", 80}}));
  // The damper is the costliest method here and stands first, the reverse of a.BFV, so that the
  // best method and the order of the method columns cannot both come from one fixed position.
  summary.Add(Estimated("d.BFV", "$", 10, {{"Outlet Damper Control", 40}, {"No Speed Control", 30}}, "Lbs",
                        SummaryStatus::OpenedWithCorrections));
  // Dollars again, but in kilograms: this is the project that makes the dollar total mix its
  // weight units.
  summary.Add(Estimated("e.BFV", "$", 10, {{"No Speed Control", 20}}, "Kg"));
  return summary;
}

// A currency has one total whatever units its projects weigh CO2 in: in kilograms when they mix,
// with the pounds beside; in the one unit otherwise.
TEST(PlantSummaryTest, OneTotalPerCurrencyOfTheEstimatedProjects) {
  const PlantSummary summary = Plant();
  const std::vector<SummaryTotal> totals = summary.Totals();
  ASSERT_EQ(totals.size(), 2u);
  const double pounds = 2820 + 211.5;  // a and d weigh in pounds, e in kilograms
  // Worked for the dollars: the drives cost 100 + 10 + 10 = 120. The pounds are 2820 + 211.5 =
  // 3031.5, or 1375.07 kg, and with the 70.5 kg of e that is 1445.57, shown as 1,446. The other
  // way, 70.5 kg is 155.43 lb, which gives 3186.93, shown as 3,187. The euros come from c alone,
  // in pounds, so they have no second figure.
  const struct {
    std::string currency, unit;
    int projects;
    double bestSaving, vfdCost, co2;
    std::optional<double> co2Pounds;
    std::string co2Text;
  } expected[] = {
      {"$", "Kg", 3, 400 + 30 + 10, 120, pounds * 0.45359237 + 70.5, pounds + 70.5 / 0.45359237, "1,446 (3,187 Lbs)"},
      {"€", "Lbs", 1, 30, 50, 211.5, std::nullopt, "212"},
  };
  for (std::size_t t = 0; t < totals.size(); ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(totals[t].currency, expected[t].currency);
    EXPECT_EQ(totals[t].co2Unit, expected[t].unit);
    EXPECT_EQ(totals[t].projects, expected[t].projects);
    EXPECT_DOUBLE_EQ(totals[t].bestSaving, expected[t].bestSaving);
    // Energy follows the best savings alone, not the savings against every method: 440 dollars
    // give 4400 kWh.
    EXPECT_DOUBLE_EQ(totals[t].kwhSaved, expected[t].bestSaving / 0.1);
    EXPECT_DOUBLE_EQ(totals[t].co2Saved, expected[t].co2);
    EXPECT_EQ(totals[t].co2SavedPounds.has_value(), expected[t].co2Pounds.has_value());
    if (expected[t].co2Pounds) {
      EXPECT_DOUBLE_EQ(*totals[t].co2SavedPounds, *expected[t].co2Pounds);
    }
    EXPECT_EQ(summary.TotalCell(totals[t], {Kind::Co2Saved}).text, expected[t].co2Text);
    // Stops the test here if the list is empty, since the next lines read its first entry. An
    // entry pairs an index into Methods() with the summed cost of that method.
    ASSERT_FALSE(totals[t].annualCost.empty());
    EXPECT_EQ(summary.Methods()[totals[t].annualCost[0].first], "Variable Speed Drive");
    EXPECT_DOUBLE_EQ(totals[t].annualCost[0].second, expected[t].vfdCost);
  }
  EXPECT_FALSE(summary.AllClean());
}

// Motor power adds up in kilowatts, with the horsepower beside when some project is rated in HP.
TEST(PlantSummaryTest, MotorPowerTotalsInKilowatts) {
  // In the mixed case 100 HP is 74.57 kW, which with 55 makes 129.57; the horsepower beside is
  // that whole sum turned back, 129.57 / 0.7457 = 173.76, and not the 100 HP alone.
  const struct {
    const char* name;
    std::vector<std::pair<double, const char*>> motors;
    double kilowatts;
    std::string text;
  } cases[] = {
      {"all in HP", {{150, "HP"}, {7.5, "HP"}}, 157.5 * 0.7457, "117.45 (157.50 HP)"},
      {"mixed", {{100, "HP"}, {55, "kW"}}, 74.57 + 55, "129.57 (173.76 HP)"},
      {"all in kW", {{55, "kW"}, {7.5, "kW"}}, 62.5, "62.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlantSummary summary;
    for (const auto& [power, unit] : c.motors) {
      ProjectOutcome outcome = Estimated("p.BFV", "$", 100, {{"No Speed Control", 500}});
      outcome.texts.motorPower = power;
      outcome.texts.powerUnit = unit;
      summary.Add(outcome);
    }
    // A project without an estimate must neither add power nor count, so the total below still
    // speaks of two projects.
    summary.Add(NotEstimated("q.BFV", SummaryStatus::Unreadable));
    const std::optional<PowerTotal> total = summary.PowerTotalOf();
    ASSERT_TRUE(total);
    EXPECT_EQ(total->projects, 2);
    // The conversion and the sum may be done in another order than in the expected value, so the
    // last bits may differ.
    EXPECT_NEAR(total->kilowatts, c.kilowatts, 1e-9);
    EXPECT_EQ(summary.PowerTotalCell(*total, {Kind::MotorPower}).text, c.text);
    // The unit cell says kW even when every motor is rated in HP, because the horsepower is named
    // inside the power cell's own text.
    EXPECT_EQ(summary.PowerTotalCell(*total, {Kind::PowerUnit}).text, "kW");
  }
  // Nothing to add up gives no total at all, rather than a total of 0 kW.
  EXPECT_FALSE(PlantSummary().PowerTotalOf().has_value());
}

// In d the damper costs 40 and no speed control 30 against a drive at 10, so the savings are 30
// and 20 and the damper is the one named. The row of b, which has no estimate, shows that a
// missing figure is an empty text and no number, not a 0.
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

// A project whose calculation stopped shows no figure at all: an annual cost or saving of 0 would
// read as a project that costs and saves nothing.
TEST(PlantSummaryTest, AProjectWithoutFiguresShowsNoneAndCountsInNoTotal) {
  // The page is still there with its costs and rows, so the summary has figures at hand that it
  // must not show. Only the status and the complete flag tell them from real ones.
  ProjectOutcome stopped =
      Estimated("stopped.BFV", "$", 100, {{"No Speed Control", 500}}, "Lbs", SummaryStatus::NoFigures);
  stopped.page->complete = false;
  PlantSummary summary;
  summary.Add(stopped);
  summary.Add(Estimated("ok.BFV", "$", 10, {{"No Speed Control", 20}}));
  const SummaryRow& row = summary.Rows()[0];
  const Kind figures[] = {Kind::MotorPower, Kind::AnnualHours, Kind::BestMethod,
                          Kind::BestSaving, Kind::KwhSaved,    Kind::Co2Saved};
  for (const SummaryColumn& column : summary.Columns()) {
    // Annual cost is matched by kind because there is one such column for each method, while the
    // kinds in the list stand for one column each. Columns such as the path or the currency are
    // passed over, as they may still hold text.
    if (column.kind != Kind::AnnualCost &&
        std::find(std::begin(figures), std::end(figures), column.kind) == std::end(figures)) {
      continue;
    }
    SCOPED_TRACE(summary.Header(column));
    EXPECT_EQ(summary.Cell(row, column).text, "");
    EXPECT_FALSE(summary.Cell(row, column).number.has_value());
  }
  EXPECT_EQ(summary.Cell(row, {Kind::Status}).text, "figures could not be computed");
  // Both projects are in dollars, so a figure leaking from the stopped one would show here: the
  // saving would be 410 instead of 20 - 10 = 10, and the drive's cost 110 instead of 10.
  ASSERT_EQ(summary.Totals().size(), 1u);
  EXPECT_EQ(summary.Totals()[0].projects, 1);
  EXPECT_DOUBLE_EQ(summary.Totals()[0].bestSaving, 10);
  EXPECT_DOUBLE_EQ(summary.Totals()[0].annualCost[0].second, 10);
}

// A motor of 7.5 HP shows as 7.50, never rounded to a whole 8.
TEST(PlantSummaryTest, MotorPowerShowsItsDecimals) {
  // A whole number shows without decimals, any other with two. These powers are all exact in
  // binary, which lets the cell's number be compared for equality.
  const std::pair<double, const char*> cases[] = {{7.5, "7.50"}, {150, "150"}, {0.25, "0.25"}, {1250, "1,250"}};
  for (const auto& [power, text] : cases) {
    SCOPED_TRACE(text);
    PlantSummary summary;
    ProjectOutcome outcome = Estimated("p.BFV", "$", 100, {{"No Speed Control", 500}});
    outcome.texts.motorPower = power;
    summary.Add(outcome);
    EXPECT_EQ(summary.Cell(summary.Rows()[0], {Kind::MotorPower}).text, text);
    EXPECT_EQ(summary.Cell(summary.Rows()[0], {Kind::MotorPower}).number, power);
  }
}

// A cost column for every method shown; a payback column only for methods compared with.
TEST(PlantSummaryTest, ColumnsForEveryMethodShown) {
  // The drive has a cost column but no payback column, being what the others are compared with. No
  // speed control comes before the damper, as a.BFV gives them, although d.BFV lists the damper
  // first.
  const PlantSummary summary = Plant();
  std::vector<std::string> headers;
  for (const SummaryColumn& column : summary.Columns()) headers.push_back(summary.Header(column));
  EXPECT_EQ(headers, (std::vector<std::string>{"Path",
                                               "Project name",
                                               "Company",
                                               "Application",
                                               "Motor power",
                                               "Power unit",
                                               "Annual hours",
                                               "Currency",
                                               "Annual cost: Variable Speed Drive",
                                               "Annual cost: No Speed Control",
                                               "Annual cost: Outlet Damper Control",
                                               "Best saving against",
                                               "Saving basis",
                                               "Best saving",
                                               "Energy saved (kWh)",
                                               "CO2 saved",
                                               "CO2 unit",
                                               "Installed control",
                                               "Saving against installed control",
                                               "Net investment",
                                               "Net present value",
                                               "Internal rate of return (%)",
                                               "Discounted payback",
                                               "Payback against No Speed Control",
                                               "Payback against Outlet Damper Control",
                                               "Status"}));
}

// Two things do not turn round with the direction: the currencies, dollars before euros, and the
// cells without a figure, which stay last. Ascending, the dollar savings run 10, 30, 400, then
// come the 30 euros of c, then b. The statuses come in the order of their texts: "duty total not
// 100", "ok", "opened with corrections".
TEST(PlantSummaryTest, SortsByFiguresAndTextsWithEmptyCellsLast) {
  const struct {
    const char* name;
    SummaryColumn column;
    bool ascending;
    std::vector<std::string> paths;
  } cases[] = {
      {"status", {Kind::Status}, true, {"b.BFV", "a.BFV", "c.BFV", "e.BFV", "d.BFV"}},
      {"path down", {Kind::Path}, false, {"e.BFV", "d.BFV", "c.BFV", "b.BFV", "a.BFV"}},
      // The dollars, then the euros: money compares within its currency.
      {"best saving up", {Kind::BestSaving}, true, {"e.BFV", "d.BFV", "a.BFV", "c.BFV", "b.BFV"}},
      {"best saving down", {Kind::BestSaving}, false, {"a.BFV", "d.BFV", "e.BFV", "c.BFV", "b.BFV"}},
      // All of 150 HP: equal, so in path order either way.
      {"motor power down", {Kind::MotorPower}, false, {"a.BFV", "c.BFV", "d.BFV", "e.BFV", "b.BFV"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so equal rows start in path order and not in the order the case
    // before left them.
    PlantSummary summary = Plant();
    summary.Sort(c.column, c.ascending);
    std::vector<std::string> paths;
    for (const SummaryRow& row : summary.Rows()) paths.push_back(row.path);
    EXPECT_EQ(paths, c.paths);
  }
}

// 5.5 kW is more than 5.5 HP; a name sorts in the order the user's language gives it.
TEST(PlantSummaryTest, SortsLikeWithLike) {
  // In kilowatts the motors are 5.5, 4.10 and 5.22, so the order is b, c, a; by the bare numbers a
  // and b would tie. By bytes "Z" comes before "a", and the first byte of "Á" after both; folded,
  // the names are "zurich", "agua" and "apple".
  const struct {
    const char* path;
    double power;
    const char* unit;
    const char* company;
  } projects[] = {{"a.BFV", 5.5, "kW", "Zürich"}, {"b.BFV", 5.5, "HP", "Água"}, {"c.BFV", 7, "HP", "apple"}};
  PlantSummary summary;
  for (const auto& p : projects) {
    ProjectOutcome outcome = Estimated(p.path, "$", 100, {{"No Speed Control", 500}});
    outcome.texts.motorPower = p.power;
    outcome.texts.powerUnit = p.unit;
    outcome.texts.company = p.company;
    summary.Add(outcome);
  }
  // Letters first, accents and case after, as a collation would.
  const auto folded = [](const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Each accented letter is two bytes in UTF-8, so a match takes both and skips the second.
      // Only the two letters used in the names above are known here. The cast to unsigned char
      // below matters, since tolower is undefined for the negative values a plain char may hold.
      if (text.compare(i, 2, "\xc3\x81") == 0)
        plain += 'a', ++i;
      else if (text.compare(i, 2, "\xc3\xbc") == 0)
        plain += 'u', ++i;
      else
        plain += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return plain;
  };
  const struct {
    const char* name;
    SummaryColumn column;
    bool collated;
    std::vector<std::string> paths;
  } cases[] = {
      {"motor power in kW", {Kind::MotorPower}, false, {"b.BFV", "c.BFV", "a.BFV"}},
      {"company by bytes", {Kind::Company}, false, {"a.BFV", "c.BFV", "b.BFV"}},
      {"company collated", {Kind::Company}, true, {"b.BFV", "c.BFV", "a.BFV"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.collated) {
      // The order stays set on the summary, which all cases share, so the case that sorts by bytes
      // has to come before this one. The function holds folded by reference and may be called only
      // while that is alive.
      summary.SetTextOrder([&](const std::string& a, const std::string& b) { return folded(a) < folded(b); });
    }
    summary.Sort(c.column, true);
    std::vector<std::string> paths;
    for (const SummaryRow& row : summary.Rows()) paths.push_back(row.path);
    EXPECT_EQ(paths, c.paths);
  }
}

// Rows equal in the sorted column keep their path order, however many there are (an unstable
// sort mixes them beyond 16).
TEST(PlantSummaryTest, EqualRowsKeepTheirOrder) {
  PlantSummary summary;
  std::vector<std::string> paths;
  for (int i = 0; i < 100; ++i) {
    // The number is padded to two digits so that the order of the texts is the order of the
    // numbers; without it "p10" would come before "p2" and is_sorted would fail on rows in their
    // right order.
    paths.push_back("p" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".BFV");
    // Odd projects save 400 and even ones 200, which gives two groups of fifty equal rows when
    // sorting by best saving.
    summary.Add(Estimated(paths.back(), "$", 100, {{"No Speed Control", i % 2 ? 500.0 : 300.0}}));
  }
  // Status is the last column and the payback columns stand just before it. With one method
  // compared there is one of them, so it is the last but one; the assertion guards this against a
  // new column.
  const SummaryColumn payback = summary.Columns()[summary.Columns().size() - 2];
  ASSERT_EQ(payback.kind, Kind::Payback);
  for (bool ascending : {true, false}) {
    SCOPED_TRACE(ascending);
    // Puts the rows back in path order, since the second pass starts from what the first one left.
    // The sorts after it can only keep that order, not restore it.
    summary.Sort({Kind::Path}, true);
    summary.Sort(payback, ascending);  // every payback is 0.5 years
    std::vector<std::string> sorted;
    for (const SummaryRow& row : summary.Rows()) sorted.push_back(row.path);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    summary.Sort({Kind::BestSaving}, ascending);
    std::vector<std::string> odd, even;
    // The character at index 2 is the last digit of the number, as the 7 in "p07.BFV", so it tells
    // odd from even.
    for (const SummaryRow& row : summary.Rows()) {
      ((row.path[2] - '0') % 2 ? odd : even).push_back(row.path);
    }
    EXPECT_TRUE(std::is_sorted(odd.begin(), odd.end()));
    EXPECT_TRUE(std::is_sorted(even.begin(), even.end()));
    // The larger saving belongs to the odd projects, so the first row is odd when descending and
    // even when ascending. This shows that the sort did move the rows, which the two checks before
    // would also pass without.
    EXPECT_EQ((summary.Rows()[0].path[2] - '0') % 2 == 1, !ascending);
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
    // Only the figure changes; the row's text still reads "0.5 Years". The cell texts checked at
    // the end therefore have to come from the figure.
    outcome.page->rows[0].paybackFigure = payback;
    summary.Add(outcome);
  }
  // Has no payback at all, which is not the same as never paying back: it stays last in both
  // directions, while "Never" moves to the front when descending.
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
  // The checks below go by index, so the rows must be ascending again after the descending case.
  summary.Sort(payback, true);
  EXPECT_EQ(summary.Cell(summary.Rows()[0], payback).text, "Immediately");
  // Only a payback in years has a number; "Immediately" has its text alone, so a reader of the
  // number must be ready for none.
  EXPECT_FALSE(summary.Cell(summary.Rows()[0], payback).number.has_value());
  EXPECT_EQ(summary.Cell(summary.Rows()[1], payback).text, "2.094 Years");
  EXPECT_EQ(summary.Cell(summary.Rows()[1], payback).number, 2.094);
  EXPECT_EQ(summary.Cell(summary.Rows()[3], payback).text, "Never");
}

// However many rows, and made on however many threads, the CSV holds them in the summary's
// order, those the filter passes alone.
TEST(PlantSummaryTest, ALargeCsvKeepsTheOrderOfTheRows) {
  PlantSummary summary;
  for (int i = 0; i < 9001; ++i) {
    const std::string path = "p" + std::to_string(i) + ".BFV";
    summary.Add(i % 3 ? NotEstimated(path, SummaryStatus::Unreadable)
                      : Estimated(path, "$", 10, {{"No Speed Control", 20}}));
  }
  // Only the statuses are set; the other parts of the filter stay empty and hold nothing back.
  // What passes is every third project: 0, 3, up to 9000, which makes 3,001.
  summary.SetFilter({{SummaryStatus::Ok}, {}, {}, {}});
  std::ostringstream csv;
  WritePlantSummaryCsv(summary, csv);
  std::istringstream lines(csv.str());
  std::string line;
  std::getline(lines, line);  // the header
  for (int i = 0; i < 9001; i += 3) {
    ASSERT_TRUE(std::getline(lines, line));
    // The path is the first field and holds no comma or quote here, so cutting at the first comma
    // gives it whole.
    ASSERT_EQ(line.substr(0, line.find(',')), "p" + std::to_string(i) + ".BFV");
  }
  // The line right after the last expected row must be the totals, which proves that no filtered
  // row was written among or after them.
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line.substr(0, 22), "Total,\"3,001 projects\"");
}

// A cancelled run's CSV says, under its totals, that it is partial and how many projects it holds.
TEST(PlantSummaryTest, APartialSummarySaysSo) {
  PlantSummary summary;
  summary.Add(Estimated("a.BFV", "$", 100, {{"No Speed Control", 500}}));
  EXPECT_FALSE(summary.PartialNote().has_value());
  // The argument is how many projects the run was to take; how many it did take is the number of
  // rows added, here 1.
  summary.SetPartial(3000);
  const std::string note =
      "Partial summary: the run was cancelled after 1 of 3,000 projects; the totals are of those alone.";
  EXPECT_EQ(summary.PartialNote(), note);
  std::ostringstream csv;
  WritePlantSummaryCsv(summary, csv);
  const std::string text = csv.str();
  // The 4 are the two quotes and the CR and LF round the note, so the note must be the very last
  // thing in the CSV.
  EXPECT_EQ(text.substr(text.size() - note.size() - 4), "\"" + note + "\"\r\n");  // quoted for its commas
  // Clearing drops the partial mark along with the rows, so a full run made afterwards in the same
  // summary is not called partial.
  summary.Clear();
  EXPECT_FALSE(summary.PartialNote().has_value());
}

// Compares the whole text, so a new column or a changed header has to be entered here too. The
// first total line is for the dollars; the second is the motor power in kilowatts, 150 × 0.7457 =
// 111.855. Figures are plain numbers, with no currency sign or thousands separator.
TEST(PlantSummaryTest, CsvHoldsAHeaderEveryRowAndTheTotals) {
  PlantSummary summary;
  // A spreadsheet would take a field that starts with "=" for a formula, so the path is written
  // with an apostrophe before it. The project name holds the same characters after "Project " and
  // is left as it is.
  summary.Add(Estimated("=cmd|' /C calc'!A0.BFV", "$", 100, {{"No Speed Control", 500}}));
  // The comma makes the field quoted, and a quote inside a quoted field is doubled.
  summary.Add(NotEstimated("hall 3, \"north\".BFV", SummaryStatus::Unreadable));
  std::ostringstream csv;
  WritePlantSummaryCsv(summary, csv);
  EXPECT_EQ(
      csv.str(),
      "Path,Project name,Company,Application,Motor power,Power unit,Annual hours,Currency,"
      "Annual cost: Variable Speed Drive,Annual cost: No Speed Control,Best saving against,Saving basis,Best saving,"
      "Energy saved (kWh),CO2 saved,CO2 unit,Installed control,Saving against installed control,Net investment,"
      "Net present value,Internal rate of return (%),Discounted payback,Payback against No Speed Control,Status\r\n"
      "'=cmd|' /C calc'!A0.BFV,Project =cmd|' /C calc'!A0.BFV,Acme,FAN,150,HP,8760,$,100,500,No Speed Control,"
      "against the costliest method,400,4000,2820,Lbs,,,0,,,,0.5,ok\r\n"
      "\"hall 3, \"\"north\"\".BFV\",,,,,,,,,,,,,,,,,,,,,,,unreadable\r\n"
      "Total,1 project,,,,,,$,100,500,,,400,4000,2820,Lbs,,,0,,,,,\r\n"
      "Total,1 project,,,111.855,kW,,,,,,,,,,,,,,,,,,\r\n");
}

// A project that names its installed control and gives the money over the drive's life: the
// net investment, the installed control (empty: none named) and the life's figures on every row.
ProjectOutcome WithMoney(ProjectOutcome outcome, double netInvestment, const std::string& installed,
                         std::optional<LifeFigures> life) {
  // The outcome must have a page, so one from NotEstimated cannot be passed. It is taken by value,
  // which lets a test make several projects from one base.
  outcome.page->netInvestment = netInvestment;
  outcome.page->installedControl = installed;
  for (ResultEntry& row : outcome.page->rows) row.life = life;
  return outcome;
}

// The rate is a fraction, 0.10 for 10 %. Where there is none, the rate's cell shows the kind of
// the discounted payback instead, "Immediately" or "Never".
LifeFigures Life(double npv, std::optional<double> rate, LifePayback discounted) { return {npv, rate, discounted}; }

// Names a column by its kind alone, which is enough where a kind has one column. Annual costs and
// paybacks have one for each method, so their column must be taken from Columns().
std::string CellText(const PlantSummary& summary, const SummaryRow& row, Kind kind) {
  return summary.Cell(row, {kind}).text;
}

// Where a project names its installed control, its best saving, energy, CO2 and payback are
// against that control, and the totals sum those; where it names none, against the costliest
// method, as the row says.
TEST(PlantSummaryTest, TheBestSavingIsAgainstTheInstalledControlWhereOneIsNamed) {
  PlantSummary summary;
  ProjectOutcome damper = Estimated("a.BFV", "$", 100, {{"No Speed Control", 500}, {"Outlet Damper Control", 300}});
  // Row 1 is the damper. Its payback is made 2 years so that it can be told from the 0.5 of the
  // other row, both in the cases and in the filter at the end.
  damper.page->rows[1].paybackFigure = {PaybackKind::Years, 2};
  summary.Add(WithMoney(damper, 1000, "Outlet Damper Control", std::nullopt));
  summary.Add(WithMoney(Estimated("b.BFV", "$", 10, {{"No Speed Control", 40}}), 2000, "", std::nullopt));
  // A control that uses less than the drive: the page shows its energy and CO2 saved as "None".
  summary.Add(WithMoney(Estimated("c.BFV", "$", 100, {{"No Speed Control", 500}, {"Ideal Control", 95}}), 10,
                        "Ideal Control", std::nullopt));
  // For a, the damper's 300 - 100 = 200 is taken, although no speed control would save 400. For c,
  // the installed control gives 95 - 100 = -5: the loss is shown as money, but its -50 kWh is left
  // blank.
  const struct {
    std::size_t row;
    std::string against, basis, installed, installedSaving, bestSaving, kwh;
    double paybackYears;
  } cases[] = {
      {0, "Outlet Damper Control", "against the installed control", "Outlet Damper Control", "$ 200", "$ 200", "2,000",
       2},
      {1, "No Speed Control", "against the costliest method", "", "", "$ 30", "300", 0.5},
      {2, "Ideal Control", "against the installed control", "Ideal Control", "$ -5", "$ -5", "", 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.against);
    const SummaryRow& row = summary.Rows()[c.row];
    EXPECT_EQ(CellText(summary, row, Kind::BestMethod), c.against);
    EXPECT_EQ(CellText(summary, row, Kind::SavingBasis), c.basis);
    EXPECT_EQ(CellText(summary, row, Kind::InstalledControl), c.installed);
    EXPECT_EQ(CellText(summary, row, Kind::InstalledSaving), c.installedSaving);
    EXPECT_EQ(CellText(summary, row, Kind::BestSaving), c.bestSaving);
    EXPECT_EQ(CellText(summary, row, Kind::KwhSaved), c.kwh);
    EXPECT_EQ(CellText(summary, row, Kind::Co2Saved).empty(), c.kwh.empty());
    // Stops the test if the row has no payback, since the next line reads through the result.
    ASSERT_TRUE(BestPayback(row));
    EXPECT_EQ(BestPayback(row)->years, c.paybackYears);
  }
  ASSERT_EQ(summary.Totals().size(), 1u);
  const SummaryTotal total = summary.Totals()[0];
  // The loss of c counts in the money but not in the energy, where its cell is blank: 225 dollars
  // stand beside 2300 kWh and not 2250.
  EXPECT_DOUBLE_EQ(total.bestSaving, 200 + 30 - 5);
  EXPECT_DOUBLE_EQ(total.kwhSaved, 2000 + 300);
  // Only a and c name an installed control, so the 30 of b is in the best saving but not in this
  // sum.
  EXPECT_EQ(total.installedSaving, 200 - 5);
  EXPECT_DOUBLE_EQ(total.netInvestment, 3010);
  EXPECT_EQ(summary.TotalCell(total, {Kind::InstalledSaving}).text, "$ 195");
  EXPECT_EQ(summary.TotalCell(total, {Kind::NetInvestment}).text, "$ 3,010");
  // Neither gives a life: nothing to sum.
  EXPECT_FALSE(total.netPresentValue.has_value());
  EXPECT_EQ(summary.TotalCell(total, {Kind::NetPresentValue}).text, "");
  // The installed control's payback is the one the payback filter reads.
  summary.SetFilter({{}, 1.0, {}, {}});
  // The damper's 2 years are over the limit of 1, so a is hidden; the 0.5 years against no speed
  // control would have let it through.
  EXPECT_FALSE(summary.Shown(summary.Rows()[0]));
  EXPECT_TRUE(summary.Shown(summary.Rows()[1]));
  EXPECT_TRUE(summary.Shown(summary.Rows()[2]));
}

// The window shows the life's money as the page would, and the CSV holds the same figures
// rounded as shown; a kind without a number is its text, a project without a life blank.
TEST(PlantSummaryTest, TheMoneyOverTheLifeIsShownAndWrittenAsRounded) {
  // The four projects stand for the four forms the life's money takes: a rate and years,
  // immediately, never, and no life at all. Their order is the order of the values in each list of
  // the cases below.
  PlantSummary summary;
  const ProjectOutcome base = Estimated("a.BFV", "$", 100, {{"No Speed Control", 500}});
  summary.Add(
      WithMoney(base, 11999.6, "No Speed Control", Life(12345.678, 0.12345, {LifePaybackKind::Years, 2.34567})));
  summary.Add(WithMoney(base, -10, "", Life(-5.2, std::nullopt, {LifePaybackKind::Immediately, 0})));
  summary.Add(WithMoney(base, 500, "", Life(-700, std::nullopt, {LifePaybackKind::Never, 0})));
  summary.Add(WithMoney(base, 500, "", std::nullopt));
  const struct {
    Kind kind;
    std::vector<std::string> shown, written;
  } cases[] = {
      {Kind::NetInvestment, {"$ 12,000", "$ -10", "$ 500", "$ 500"}, {"12000", "-10", "500", "500"}},
      {Kind::InstalledSaving, {"$ 400", "", "", ""}, {"400", "", "", ""}},
      {Kind::NetPresentValue, {"$ 12,346", "$ -5", "$ -700", ""}, {"12346", "-5", "-700", ""}},
      {Kind::InternalRateOfReturn, {"12.3", "Immediately", "Never", ""}, {"12.3", "Immediately", "Never", ""}},
      {Kind::DiscountedPayback, {"2.346 Years", "Immediately", "Never", ""}, {"2.346", "Immediately", "Never", ""}},
  };
  std::ostringstream csv;
  WritePlantSummaryCsv(summary, csv);
  std::vector<std::vector<std::string>> fields;
  std::istringstream lines(csv.str());
  // Splits the CSV into fields with no regard for quotes, which works only as long as no field
  // here holds a comma. The window's texts with thousands separators, such as "$ 12,000", are
  // written as 12000.
  for (std::string line; std::getline(lines, line);) {
    fields.emplace_back();
    std::istringstream cells(line.substr(0, line.size() - 1));  // without the CR; no field here holds a comma
    for (std::string cell; std::getline(cells, cell, ',');) fields.back().push_back(cell);
  }
  for (const auto& c : cases) {
    const std::string header = summary.Header({c.kind});
    SCOPED_TRACE(header);
    // The column is found by its header rather than by a fixed place. If the header is missing the
    // result equals the number of fields, which the assertion below catches before it is used as
    // an index.
    const auto column = std::find(fields[0].begin(), fields[0].end(), header) - fields[0].begin();
    ASSERT_LT(static_cast<std::size_t>(column), fields[0].size());
    for (std::size_t r = 0; r < c.shown.size(); ++r) {
      EXPECT_EQ(CellText(summary, summary.Rows()[r], c.kind), c.shown[r]);
      EXPECT_EQ(fields[r + 1][column], c.written[r]);
    }
  }
  // Net investment and net present value sum like the other money; a rate of return does not.
  const SummaryTotal total = summary.Totals()[0];
  // The totals add the exact figures, not the rounded ones: the investments make 12989.6, where
  // the cells as shown would add up to 12990. The comparison is exact, so the terms are added in
  // the order of the rows; another order could differ in the last bit.
  EXPECT_EQ(summary.TotalCell(total, {Kind::NetInvestment}).number, 11999.6 - 10 + 500 + 500);
  EXPECT_EQ(summary.TotalCell(total, {Kind::NetPresentValue}).number, 12345.678 - 5.2 - 700);
  EXPECT_EQ(summary.TotalCell(total, {Kind::InternalRateOfReturn}).text, "");
  EXPECT_EQ(summary.TotalCell(total, {Kind::DiscountedPayback}).text, "");
}

// The columns of the installed control and of the money over the life sort as the command line
// names them: money within its currency, a rate of return that has none beyond every number
// ("Immediately" the largest, "Never" the least), a discounted payback as a payback, texts as
// texts, and blanks last either way.
TEST(PlantSummaryTest, SortsByTheInstalledControlAndTheMoneyOverTheLife) {
  // The paths are single letters, so an expected order can be written as one word. Between them
  // the projects have both currencies, three installed controls, two projects that name none, one
  // without a life and one without an estimate.
  PlantSummary summary;
  summary.Add(WithMoney(Estimated("a.BFV", "$", 100, {{"No Speed Control", 500}, {"Outlet Damper Control", 300}}), 1000,
                        "Outlet Damper Control", Life(500, 0.10, {LifePaybackKind::Years, 3})));
  summary.Add(WithMoney(Estimated("b.BFV", "$", 10, {{"No Speed Control", 40}}), 2000, "",
                        Life(-100, std::nullopt, {LifePaybackKind::Never, 0})));
  // The only euros, with an investment of 500 and a present value of 50 that would fall among the
  // dollars if the currencies were not kept apart. Its rate and payback have no currency and do
  // mix with the others.
  summary.Add(WithMoney(Estimated("c.BFV", "€", 10, {{"No Speed Control", 70}}), 500, "No Speed Control",
                        Life(50, 0.50, {LifePaybackKind::Years, 1})));
  // Saves 480 against no speed control but 100 - 20 = 80 against its installed control, and 80 is
  // what the sort by installed saving must use. Without a life, it joins f among the blanks for
  // the three keys of the life.
  summary.Add(WithMoney(Estimated("d.BFV", "$", 20, {{"No Speed Control", 500}, {"Inlet Vane Control", 100}}), 300,
                        "Inlet Vane Control", std::nullopt));
  summary.Add(WithMoney(Estimated("e.BFV", "$", 10, {{"No Speed Control", 40}}), -10, "",
                        Life(900, std::nullopt, {LifePaybackKind::Immediately, 0})));
  summary.Add(NotEstimated("f.BFV", SummaryStatus::Unreadable));
  // By rate, ascending gives Never, 0.10, 0.50, Immediately, so b, a, c, e. By discounted payback,
  // ascending gives Immediately, 1, 3, Never, the very reverse, because a high rate goes with a
  // short payback. In both, d and f stay last.
  const struct {
    const char* key;
    bool ascending;
    std::string order;
  } cases[] = {
      // The dollars before the euros.
      {"investment", true, "edabcf"},
      {"investment", false, "badecf"},
      {"npv", true, "baecdf"},
      {"npv", false, "eabcdf"},
      {"irr", true, "bacedf"},
      {"irr", false, "ecabdf"},
      {"discounted-payback", true, "ecabdf"},
      {"discounted-payback", false, "bacedf"},
      {"installed", true, "dcabef"},
      {"installed", false, "acdbef"},
      {"installed-saving", true, "dacbef"},
      {"installed-saving", false, "adcbef"},
      {"basis", true, "beacdf"},
      {"basis", false, "acdbef"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.ascending ? " up" : " down"));
    // All cases sort the same summary, so the path order is set again first; blanks and equal
    // rows, such as b and e under "basis", then come out by path whatever the case before did.
    summary.SortBy("path", true);
    // The result tells whether the key names a column, so a mistyped key stops the test here and
    // is not taken for a wrong order.
    ASSERT_TRUE(summary.SortBy(c.key, c.ascending));
    std::string order;
    for (const SummaryRow& row : summary.Rows()) order += row.path[0];
    EXPECT_EQ(order, c.order);
  }
}

}  // namespace
}  // namespace fvx
