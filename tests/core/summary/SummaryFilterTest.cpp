/*
 * Checks the filter of the plant summary from both ends: Passes applies a SummaryFilter to rows,
 * and FilterOf makes one from the texts and choices of the window. A limit that is not set lets a
 * row through, and a row must meet each one that is set. The sort keys and the lists of choices
 * are checked as well, since a status reaches FilterOf as a position in its list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/summary/PlantSummary.h"
#include "core/summary/SummaryFilter.h"
#include "core/summary/SummaryFilterFields.h"

namespace fvx {
namespace {

// A row whose best saving is `saving`, paying back as `payback`; none: a row not estimated.
SummaryRow Row(const std::string& path, SummaryStatus status, std::optional<double> saving = std::nullopt,
               Payback payback = {}) {
  SummaryRow row;
  row.path = path;
  row.status = status;
  if (saving) {
    // The second method lies `saving` above the first, and bestMethod is its index: a saving of
    // 400 gives 100 and 500. Without a saving, the row keeps no methods and no best saving, as a
    // project with no figures.
    row.methods = {{0, 100, std::nullopt}, {1, 100 + *saving, payback}};
    row.bestMethod = 1;
    row.bestSaving = saving;
  }
  return row;
}

TEST(SummaryFilterTest, PassesTheProjectsWithinEveryLimit) {
  using S = SummaryStatus;
  std::vector<SummaryRow> rows = {
      Row("now", S::Ok, 50, {PaybackKind::Immediately}),
      Row("quick", S::Ok, 400, {PaybackKind::Years, 1.5}),
      Row("two", S::OpenedWithCorrections, 300, {PaybackKind::Years, 2}),
      Row("slow", S::Ok, 20, {PaybackKind::Years, 2.01}),
      Row("never", S::Ok, -10, {PaybackKind::Never}),
      Row("stopped", S::NoFigures),
      Row("copy", S::Copy),
  };
  // A filter lists statuses, longest payback, smallest saving and site. Limits include their own
  // value: 2 years passes "two" but not "slow" at 2.01. "now" passes even 0 years, "never" passes
  // no payback limit, and rows without figures fail both number limits. An empty site asks for
  // projects of no site, unlike an unset one.
  const struct {
    const char* name;
    SummaryFilter filter;
    std::vector<std::string> passed;
  } cases[] = {
      {"nothing asked", {}, {"now", "quick", "two", "slow", "never", "stopped", "copy"}},
      {"two years", {{}, 2, {}, {}}, {"now", "quick", "two"}},
      {"no time at all", {{}, 0, {}, {}}, {"now"}},
      {"a saving of 300", {{}, {}, 300, {}}, {"quick", "two"}},
      {"a saving of 0", {{}, {}, 0, {}}, {"now", "quick", "two", "slow"}},
      {"ok alone", {{S::Ok}, {}, {}, {}}, {"now", "quick", "slow", "never"}},
      {"not estimated", {{S::NoFigures, S::Copy}, {}, {}, {}}, {"stopped", "copy"}},
      {"all at once", {{S::Ok}, 2, 100, {}}, {"quick"}},
      {"hall 2", {{}, {}, {}, "hall 2"}, {"two", "stopped"}},
      {"no site", {{}, {}, {}, ""}, {"now", "quick", "slow", "never", "copy"}},
  };
  // Row takes no site, so it is set by index: 2 is "two" and 5 is "stopped". The two site cases
  // depend on this order of the rows.
  rows[2].site = rows[5].site = "hall 2";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> passed;
    for (const SummaryRow& row : rows) {
      if (Passes(row, c.filter)) passed.push_back(row.path);
    }
    EXPECT_EQ(passed, c.passed);
  }
}

TEST(SummaryFilterTest, TheSummaryNamesTheColumnsItSortsBy) {
  PlantSummary summary;
  for (const char* key : {"path", "project", "company", "power", "saving", "payback", "status"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(summary.SortBy(key, true).has_value());
  }
  // Keys must match exactly: another letter case or a trailing space is refused.
  for (const char* key : {"", "cost", "Path", "payback "}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(summary.SortBy(key, true).has_value());
  }
  EXPECT_EQ(SortKeyNames().substr(0, 22), "path, project, company");
}

// The window's fields as typed, in the user's separators; a field that is no number filters
// nothing and says so.
TEST(SummaryFilterTest, TheWindowsFieldsMakeTheFilter) {
  // The decimal sign comes first, then the grouping sign, so "2,5" reads as 2.5 and "12.500" as
  // 12500.
  const Separators german{',', '.'};
  const struct {
    const char* name;
    SummaryFilterFields fields;
    Separators separators;
    SummaryFilter filter;
    std::vector<std::string> problems;
  } cases[] = {
      {"nothing set", {}, {}, {}, {}},
      {"blank fields", {0, "  ", "", {}}, {}, {}, {}},
      {"ok and two years", {1, "2", "", {}}, {}, {{SummaryStatus::Ok}, 2, {}, {}}, {}},
      {"copies", {8, "", "", {}}, {}, {{SummaryStatus::Copy}, {}, {}, {}}, {}},
      {"grouped saving", {0, "", "12,500.5", {}}, {}, {{}, {}, 12500.5, {}}, {}},
      {"German separators", {0, "2,5", "12.500", {}}, german, {{}, 2.5, 12500, {}}, {}},
      {"not numbers",
       {0, "soon", "1e400", {}},
       {},
       {},
       {"Largest payback: \"soon\" is not a number; it filters nothing.",
        "Smallest saving: \"1e400\" is not a number; it filters nothing."}},
      {"a status out of the list", {99, "", "", {}}, {}, {}, {}},
      {"a site", {0, "", "", "hall 2"}, {}, {{}, {}, {}, "hall 2"}, {}},
  };
  // A blank field or a status position outside the list sets no limit and raises no problem.
  // "1e400" is too large for a double and is reported like a word.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FilterReading reading = FilterOf(c.fields, c.separators);
    EXPECT_EQ(reading.filter, c.filter);
    EXPECT_EQ(reading.problems, c.problems);
  }
  // These positions are what the status field holds: 0 sets no limit, while 1 and 8 must stay "ok"
  // and "same as" for the cases above.
  const std::vector<std::string> choices = StatusChoices();
  ASSERT_EQ(choices.size(), 9u);
  EXPECT_EQ(choices[0], "All statuses");
  EXPECT_EQ(choices[1], "ok");
  EXPECT_EQ(choices[8], "same as");
  EXPECT_EQ(SiteChoices({"north", "south"}), (std::vector<std::string>{"All sites", "north", "south"}));
}

}  // namespace
}  // namespace fvx
