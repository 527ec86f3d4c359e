#include "platform/ProjectEstimator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestProjects.h"
#include "core/shell/EstimatePage.h"
#include "core/shell/ProgramModels.h"
#include "core/summary/WorkerSystem.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessProgram.h"
#include "platform/QtSystem.h"
#include "platform/SettingsSnapshot.h"

namespace fvx {
namespace {

std::string Data(const char* name) { return std::string(FERRAVIX_TEST_DATA) + "/" + name; }

// Ends the run at the start-up's first question, as a fatal box of the start-up would.
class EndingSystem : public WorkerSystem {
 public:
  using WorkerSystem::WorkerSystem;
  char DecimalSeparator() const override { throw ProjectRunEnded(); }
};

// The summary starts the program once; a start-up that ends the run leaves each project as its
// own ended start-up did: not estimated, with nothing said, and an unreadable file unreadable.
TEST(ProjectEstimatorTest, AStartUpThatEndsTheRunLeavesEveryProjectUnestimated) {
  QtSystem qtSystem;
  EndingSystem system(qtSystem);
  const SettingsValues store;
  const ProjectEstimator estimator(store, system);
  EXPECT_EQ(estimator.StartupMessages(),
            std::vector<std::string>{"Error: the program could not start over these settings."});
  const struct {
    std::string path;
    SummaryStatus status;
  } cases[] = {
      {Data("estimate_worked_example.BFV"), SummaryStatus::NotProjectFile},
      {Data("estimate_fan_messy.BFV"), SummaryStatus::NotProjectFile},
      {Data("missing.BFV"), SummaryStatus::Unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const ProjectOutcome outcome = estimator.Estimate(c.path);
    EXPECT_EQ(StatusText(outcome.status), StatusText(c.status));
    EXPECT_FALSE(outcome.page.has_value());
    if (c.status != SummaryStatus::Unreadable) {
      EXPECT_EQ(outcome.messages, std::vector<std::string>{});
    }
  }
}

// A summary reads each file into a project and estimates it without a window model: it gives
// what `--estimate` gives for that file alone on the whole program, boxes and figures alike.
TEST(ProjectEstimatorTest, EachProjectIsWhatTheWholeProgramGivesForIt) {
  QtSystem qtSystem;
  WorkerSystem system(qtSystem);
  int estimated = 0;
  for (const std::string& project : test::AllProjects()) {
    SCOPED_TRACE(project);
    const SettingsSnapshot snapshot = test::SettingsBeside(project);
    const ProjectOutcome outcome = ProjectEstimator(snapshot.values, system).Estimate(project);

    std::vector<std::string> messages;
    HeadlessDialogs dialogs(messages);
    SnapshotRegistry registry(snapshot.values);
    HeadlessProgram program(dialogs, registry, system);
    program.Start();
    messages.clear();
    ProgramModels& models = program.models();
    const OpenedProject opened = OpenForEstimate(models, project);
    std::optional<EstimatePage> page;
    if (opened == OpenedProject::Estimable) page = EstimateOpenedProject(models);
    EXPECT_EQ(outcome.messages, messages);
    EXPECT_EQ(test::PageText(outcome.page), test::PageText(page));
    if (opened == OpenedProject::NotLoaded) continue;
    const ProjectTexts texts = TextsOf(models);
    EXPECT_EQ(outcome.texts.projectName, texts.projectName);
    EXPECT_EQ(outcome.texts.company, texts.company);
    EXPECT_EQ(outcome.texts.application, texts.application);
    EXPECT_EQ(outcome.texts.powerUnit, texts.powerUnit);
    EXPECT_EQ(outcome.texts.currency, texts.currency);
    if (!page || !page->complete) continue;
    EXPECT_EQ(outcome.texts.motorPower, texts.motorPower);
    EXPECT_EQ(outcome.texts.annualHours, texts.annualHours);
    ++estimated;
  }
  EXPECT_GE(estimated, 20);
}

}  // namespace
}  // namespace fvx
