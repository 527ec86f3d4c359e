/*
 * Runs lists of project files through PlantSummaryRun on one or more threads and checks the
 * outcome of each file. The tests collect the outcomes in a vector and match them to the files by
 * position or by path. Between them they cover files that cannot be read or estimated, copies of a
 * project, and whether a result depends on the order of the list or on what runs beside it. Each
 * test has its own temporary folder, which also holds the settings store.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/summary/PlantSummary.h"
#include "core/summary/ProjectOutcome.h"
#include "platform/PlantSummaryRun.h"
#include "support/SocketFile.h"

namespace fvx {
namespace {

std::string Data(const char* name) { return std::string(FERRAVIX_TEST_DATA) + "/" + name; }

// Gathers the outcomes in the order they are handed over; callers that index the result rely on
// this being the order of `files`, whatever the number of threads. The vector has no lock, so the
// callback must be called for one outcome at a time, and not after Estimate has returned.
std::vector<ProjectOutcome> Summarize(const PlantSummaryRun& run, const std::vector<std::string>& files,
                                      unsigned threads) {
  std::vector<ProjectOutcome> outcomes;
  run.Estimate(files, threads, [&](ProjectOutcome&& outcome) {
    outcomes.push_back(std::move(outcome));
    return true;
  });
  return outcomes;
}

// Everything a project's row is made of, as one text.
std::string RowOf(const ProjectOutcome& outcome) {
  std::string row = StatusText(outcome.status);
  for (const std::string& message : outcome.messages) row += "|" + message;
  const ProjectTexts& t = outcome.texts;
  row += "|" + t.projectName + "|" + t.company + "|" + t.application + "|" + t.powerUnit + "|" + t.currency + "|" +
         std::to_string(t.motorPower) + "|" + std::to_string(t.annualHours);
  // Without a page the text ends here, so a project that loses its figures in one run can't match
  // its row from a run that had them.
  if (!outcome.page) return row;
  for (const CostEntry& cost : outcome.page->costList) row += "|" + cost.method + "=" + cost.value;
  for (const ResultEntry& result : outcome.page->rows) {
    row += "|" + result.method + ":" + result.saving + "," + result.payback + "," + result.kwh + "," + result.co2;
  }
  return row + "|" + outcome.page->co2Label + "|" + outcome.page->staticShareNote;
}

class PlantSummaryRunTest : public ::testing::Test {
 protected:
  // Only the path of the store: the file exists when a test has copied one there.
  QString Store() const { return folder_.filePath(QStringLiteral("FVX.conf")); }
  std::string Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)).toStdString(); }
  QTemporaryDir folder_;
};

TEST_F(PlantSummaryRunTest, EachProjectGetsTheStatusOfWhatHappenedToIt) {
  // A plain open of a pipe for reading waits until something opens it for writing. Nothing does so
  // here, so a run that tried it would hang instead of reporting the file.
  ASSERT_EQ(mkfifo(Path("pipe.BFV").c_str(), 0600), 0);
  QDir(folder_.path()).mkdir(QStringLiteral("folder.BFV"));
  ASSERT_TRUE(test::MakeSocketFile(Path("socket.BFV")));
  const struct {
    std::string path;
    SummaryStatus status;
    const char* message;  // the first the program gave, if any
  } cases[] = {
      {Data("estimate_worked_example.BFV"), SummaryStatus::Ok, nullptr},
      {Data("estimate_fan_messy.BFV"), SummaryStatus::OpenedWithCorrections, "Confirmation: Error in line : 30 !"},
      {Data("estimate_duty_99.BFV"), SummaryStatus::DutyNot100,
       "Error: Total Duty Cycle Percentages should equal 100%"},
      {Data("estimate_cooling_tower.BFV"), SummaryStatus::CoolingTower, nullptr},
      {Data("estimate_missing_application.BFV"), SummaryStatus::NotProjectFile,
       "Error: Application Information is Missing! Unable to load this file."},
      {Data("estimate_fan_zero_curve.BFV"), SummaryStatus::NoFigures, nullptr},
      {Path("pipe.BFV"), SummaryStatus::Unreadable,
       "Error: the file could not be read: it is not a regular file (a device, a pipe or a socket)."},
      {Path("folder.BFV"), SummaryStatus::Unreadable, "Error: the file could not be read: it is a folder."},
      {Path("socket.BFV"), SummaryStatus::Unreadable,
       "Error: the file could not be read: it is not a regular file (a device, a pipe or a socket)."},
      {"/dev/zero", SummaryStatus::Unreadable, nullptr},
      {Path("missing.BFV"), SummaryStatus::Unreadable, "Error: the file could not be read: No such file or directory."},
  };
  std::vector<std::string> files;
  // The special files stand in one list with the good projects, so one that cannot be read must
  // not stop the others or shift their places.
  for (const auto& c : cases) files.push_back(c.path);
  const PlantSummaryRun run(Store());
  const std::vector<ProjectOutcome> outcomes = Summarize(run, files, 4);
  // Ends the test on a wrong count, since the loop uses one index for both the outcomes and the
  // cases.
  ASSERT_EQ(outcomes.size(), std::size(cases));
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    EXPECT_EQ(outcomes[i].path, cases[i].path);
    // Compared as texts, so that a failure prints the status in words.
    EXPECT_EQ(StatusText(outcomes[i].status), StatusText(cases[i].status));
    if (cases[i].message) {
      ASSERT_FALSE(outcomes[i].messages.empty());
      // Only the start of the message is compared, as long as the expected text, so anything the
      // program adds after it does not matter.
      EXPECT_EQ(outcomes[i].messages[0].substr(0, std::string(cases[i].message).size()), cases[i].message);
    }
  }
  // The positions are those of the table: 0 is the worked example, 2 the project whose duty cycle
  // is not 100%.
  EXPECT_EQ(outcomes[0].texts.projectName, "Boiler house fan");
  EXPECT_TRUE(outcomes[0].page.has_value());
  EXPECT_FALSE(outcomes[2].page.has_value());
}

// A copy of a project in a second folder names the first and counts once in the totals, on
// one thread or many; a file that is no project is never called a copy.
TEST_F(PlantSummaryRunTest, ACopyOfAProjectNamesTheFirstAndCountsOnce) {
  QDir(folder_.path()).mkpath(QStringLiteral("hall 2"));
  const std::string original = Data("estimate_worked_example.BFV");
  const std::string copy = Path("hall 2/fan.BFV");
  ASSERT_TRUE(QFile::copy(QString::fromStdString(original), QString::fromStdString(copy)));
  const std::string notProject = Data("estimate_missing_application.BFV");
  const std::string notProjectCopy = Path("hall 2/missing.BFV");
  ASSERT_TRUE(QFile::copy(QString::fromStdString(notProject), QString::fromStdString(notProjectCopy)));
  const PlantSummaryRun run(Store());
  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    // By position: 0 the original, 1 another project, 2 its copy, 3 a file that is no project, 4 a
    // copy of that, 5 the copy at 2 listed again.
    const std::vector<ProjectOutcome> outcomes =
        Summarize(run, {original, Data("estimate_fan_messy.BFV"), copy, notProject, notProjectCopy, copy}, threads);
    ASSERT_EQ(outcomes.size(), 6u);
    EXPECT_EQ(ShownStatus(outcomes[2].status, outcomes[2].sameAs), "same as " + original);
    EXPECT_FALSE(outcomes[2].page.has_value());
    EXPECT_TRUE(outcomes[2].messages.empty());
    // The same bytes as the file at 3, yet it keeps the status of its own failure instead of
    // naming the other.
    EXPECT_EQ(outcomes[4].status, SummaryStatus::NotProjectFile);
    // The second listing of the copy names the original too, not the copy before it.
    EXPECT_EQ(outcomes[5].sameAs, original);
    PlantSummary summary;
    for (const ProjectOutcome& outcome : outcomes) summary.Add(outcome);
    // The reference holds just the two distinct projects. Equal totals show that the two copies
    // and the two files that are no project added nothing to the sums or the counts.
    PlantSummary alone;
    alone.Add(outcomes[0]);
    alone.Add(outcomes[1]);
    ASSERT_EQ(summary.Totals().size(), alone.Totals().size());
    for (std::size_t t = 0; t < alone.Totals().size(); ++t) {
      EXPECT_EQ(summary.Totals()[t].projects, alone.Totals()[t].projects);
      EXPECT_EQ(summary.Totals()[t].bestSaving, alone.Totals()[t].bestSaving);
    }
  }
}

// A project's row does not depend on the projects estimated before it on the same thread,
// whatever they left behind: units, currencies, corrections, a failed load or estimate.
TEST_F(PlantSummaryRunTest, AProjectsRowIsTheSameWhateverCameBefore) {
  // The store is put in place before the run is made, so these projects are estimated with a
  // settings file present.
  ASSERT_TRUE(QFile::copy(QString::fromStdString(Data("estimate_fan_settings_curves.conf")), Store()));
  const std::vector<std::string> projects = {
      Data("estimate_worked_example.BFV"),
      Data("estimate_pump_hp_pound_yearly.BFV"),
      Data("estimate_fan_kw_euro_custom.BFV"),
      Data("estimate_fan_messy.BFV"),
      Data("estimate_duty_99.BFV"),
      Data("estimate_cooling_tower.BFV"),
      Data("estimate_fan_zero_curve.BFV"),
      Data("estimate_pump_kw_custom_currency.BFV"),
      Data("estimate_missing_application.BFV"),
      Data("estimate_pump_static_damaged.BFV"),
      Data("estimate_fan_static_90.BFV"),
      Data("estimate_zero_price.BFV"),
  };
  const auto reversed = std::vector<std::string>(projects.rbegin(), projects.rend());
  auto rotated = projects;
  // Starts at the sixth of the twelve projects and wraps round, so the first project, which had
  // nothing before it, now follows the last one.
  std::rotate(rotated.begin(), rotated.begin() + 5, rotated.end());
  std::vector<std::string> interleaved;  // the odd ones, then the even ones
  // Gives positions 1, 3, 5, 7, 9, 11, 0, 2, 4, 6, 8, 10, so no project follows the one it
  // followed in the first order.
  for (std::size_t start : {1, 0}) {
    for (std::size_t i = start; i < projects.size(); i += 2) interleaved.push_back(projects[i]);
  }
  // One run object serves all the orders, so anything it kept from one call to the next would show
  // as well.
  const PlantSummaryRun run(Store());
  std::map<std::string, std::string> first;
  // One thread makes the projects follow each other in list order. These rows are the reference
  // for the other orders, looked up by path because the positions change.
  for (const ProjectOutcome& outcome : Summarize(run, projects, 1)) first[outcome.path] = RowOf(outcome);
  const struct {
    const char* name;
    std::vector<std::string> order;
  } orders[] = {{"reversed", reversed}, {"rotated", rotated}, {"interleaved", interleaved}};
  for (const auto& o : orders) {
    SCOPED_TRACE(o.name);
    const std::vector<ProjectOutcome> outcomes = Summarize(run, o.order, 1);
    ASSERT_EQ(outcomes.size(), projects.size());
    for (const ProjectOutcome& outcome : outcomes) EXPECT_EQ(RowOf(outcome), first[outcome.path]) << outcome.path;
  }
}

// Projects share nothing: run together on many threads, or one after another, each gives what it
// gives alone, and the settings store is left as it was (no recent list, no start-up values).
TEST_F(PlantSummaryRunTest, ProjectsRunTogetherGiveWhatEachGivesAlone) {
  ASSERT_TRUE(QFile::copy(QString::fromStdString(Data("estimate_fan_settings_curves.conf")), Store()));
  // The bytes of the store before any run, to be compared at the end. The file closes when the
  // lambda returns.
  const QByteArray before = [&] {
    QFile store(Store());
    store.open(QIODevice::ReadOnly);
    return store.readAll();
  }();
  const char* projects[] = {"estimate_fan_kw_euro_custom.BFV", "estimate_pump_hp_pound_yearly.BFV",
                            "estimate_worked_example.BFV", "estimate_fan_messy.BFV",
                            "estimate_pump_kw_custom_currency.BFV"};
  std::vector<std::string> files;
  for (int round = 0; round < 20; ++round) {
    // Five projects twenty times over make 100 entries for 8 threads, so different projects, and
    // the same one, can be in work at the same moment.
    for (const char* project : projects) files.push_back(Data(project));
  }
  const PlantSummaryRun run(Store());
  const std::vector<ProjectOutcome> together = Summarize(run, files, 8);
  ASSERT_EQ(together.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i]);
    // The reference is a list of one file on one thread, with no other project before or beside
    // it.
    const ProjectOutcome alone = Summarize(run, {files[i]}, 1).front();
    // Every entry needs a page, the repeated ones too: a path listed again is estimated again,
    // unlike a copy of the file under another path.
    ASSERT_TRUE(together[i].page && alone.page);
    EXPECT_EQ(together[i].texts.currency, alone.texts.currency);
    ASSERT_EQ(together[i].page->costList.size(), alone.page->costList.size());
    for (std::size_t c = 0; c < alone.page->costList.size(); ++c) {
      // The costs are compared exactly, with no tolerance, as the same inputs must take the same
      // steps on any thread.
      EXPECT_EQ(together[i].page->costList[c].annualCost, alone.page->costList[c].annualCost);
    }
    EXPECT_EQ(together[i].page->co2Label, alone.page->co2Label);
    EXPECT_EQ(together[i].messages, alone.messages);
  }
  QFile store(Store());
  ASSERT_TRUE(store.open(QIODevice::ReadOnly));
  EXPECT_EQ(store.readAll(), before);
  // The store is still the one file listed in the folder, so the run left no other visible file
  // beside it.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("FVX.conf")});
}

}  // namespace
}  // namespace fvx
