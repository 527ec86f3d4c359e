#include "platform/ProjectEstimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/summary/WorkerSystem.h"
#include "platform/QtSystem.h"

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

}  // namespace
}  // namespace fvx
