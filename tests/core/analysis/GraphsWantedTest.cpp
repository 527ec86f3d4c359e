#include <gtest/gtest.h>

#include "WizardFixture.h"

namespace fvx {
namespace {

using GraphsWantedTest = test::WizardFixture;

// A run that reads figures only gets the same page, and the charts stay as the window's
// creation made them; the desktop's wizard draws them.
TEST_F(GraphsWantedTest, WithoutGraphsTheResultsAreTheSameAndNoChartIsFilled) {
  for (const bool wanted : {false, true}) {
    SCOPED_TRACE(wanted ? "graphs wanted" : "no graphs");
    wizard.GraphsWanted = wanted;
    wizard.FormShow();
    wizard.PageControl1.activePageIndex = TFANFORM::PageEstimation;
    wizard.PageControl1Change();
    EXPECT_EQ(wizard.VAL1.text, "$ 22,736");
    EXPECT_EQ(wizard.PAYBACKVALUE2.text, "0.229 Years");
    EXPECT_EQ(wizard.Charts.Charts.front().series.front().points.empty(), !wanted);
    EXPECT_EQ(wizard.Charts.DutyChart.series.front().points.empty(), !wanted);
    EXPECT_EQ(wizard.Charts.LegendLabels.front().text.empty(), !wanted);
  }
}

}  // namespace
}  // namespace fvx
