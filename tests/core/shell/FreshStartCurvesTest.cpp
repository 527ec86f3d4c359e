// The program's own curves have 4 decimals: a first start keeps every one, so a project that
// carries no curve of its own costs what the same project with the curves in its file costs.
#include <gtest/gtest.h>

#include <string>

#include "core/format/NumberFormat.h"
#include "core/setup/NoPicture.h"
#include "core/shell/EstimatePage.h"
#include "core/shell/ProgramModels.h"
#include "support/FakePlatform.h"

namespace fvx::test {
namespace {

TEST(FreshStartCurvesTest, TheWorkedExampleCostsTheSameFromAnEmptyStore) {
  const struct {
    const char* file;
    const char* damperCost;
  } cases[] = {
      {"estimate_worked_example.BFV", "75,039.91"},
      {"project_worked_example_no_curves.BFV", "75,039.91"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    FakePlatform fake;
    NoPicture logo;
    ProgramModels models(fake.platform, logo, {});
    models.form1.FormShow();
    models.form1.Timer1Enabled = false;
    ASSERT_EQ(OpenForEstimate(models, std::string(FERRAVIX_TEST_DATA) + "/" + c.file), OpenedProject::Estimable);
    models.fanform.FormShow();
    ASSERT_TRUE(EstimateOpenedProject(models).has_value());
    const MethodFigures* damper = models.fanform.Computed().FiguresOf(ComparedMethod::OutletDamper);
    ASSERT_NE(damper, nullptr);
    EXPECT_EQ(FormatGrouped(models.state, 2, damper->annualCost), c.damperCost);
  }
}

}  // namespace
}  // namespace fvx::test
