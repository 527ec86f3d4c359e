/*
 * Checks how the course of a project's opening becomes one status, which text the status shows,
 * and whether the project counts as estimated or loaded.
 */
#include <gtest/gtest.h>

#include "core/summary/SummaryStatus.h"

namespace fvx {
namespace {

TEST(SummaryStatusTest, WhatHappenedToAProjectIsItsStatus) {
  using O = OpenedProject;
  // Several things can go wrong at once, and the earlier one names the status: with a duty of 99 %
  // the figures are missing too, yet the duty is reported. A box shown changes the status only
  // when the estimate succeeded.
  const struct {
    const char* name;
    ProjectHappening happened;
    std::string status;
    bool counted;
  } cases[] = {
      {"estimated in silence", {true, O::Estimable, true, true, false}, "ok", true},
      {"estimated after a box", {true, O::Estimable, true, true, true}, "opened with corrections", true},
      {"cannot be opened", {false, O::NotLoaded, false, false, true}, "unreadable", false},
      {"refused by the reader", {true, O::NotLoaded, false, false, true}, "not a project file", false},
      {"cooling tower", {true, O::NoWizard, false, false, false}, "cooling tower", false},
      {"duty of 99 %", {true, O::Estimable, false, false, true}, "duty total not 100", false},
      {"a curve value of 0", {true, O::Estimable, true, false, false}, "figures could not be computed", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SummaryStatus status = StatusOf(c.happened);
    EXPECT_EQ(StatusText(status), c.status);
    EXPECT_EQ(Estimated(status), c.counted);
  }
}

// A copy names the project it copies; nothing else does. Only a project that was read can be one.
TEST(SummaryStatusTest, ACopyNamesTheProjectItCopies) {
  EXPECT_EQ(ShownStatus(SummaryStatus::Copy, "hall 1/fan.BFV"), "same as hall 1/fan.BFV");
  // The byte FF is not valid UTF-8, so the replacement character U+FFFD stands in its place.
  EXPECT_EQ(ShownStatus(SummaryStatus::Copy, "hall\xff.BFV"), "same as hall\xef\xbf\xbd.BFV");
  EXPECT_EQ(ShownStatus(SummaryStatus::Ok, "hall 1/fan.BFV"), "ok");
  EXPECT_FALSE(Estimated(SummaryStatus::Copy));
  // Loaded and Estimated differ: a cooling tower is loaded though it gives no estimate, while a
  // copy is neither.
  EXPECT_FALSE(Loaded(SummaryStatus::Copy));
  EXPECT_FALSE(Loaded(SummaryStatus::NotProjectFile));
  EXPECT_TRUE(Loaded(SummaryStatus::CoolingTower));
}

}  // namespace
}  // namespace fvx
