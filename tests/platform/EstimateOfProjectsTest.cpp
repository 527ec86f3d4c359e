// The estimate of every test and example project read from its file alone, with no window model in
// between, equals to the bit the wizard's estimate of what its fields show, which its Energy
// Estimation page shows: the same figures, the same order of the cost list and of the savings, the
// same paybacks, installed control and money over the life.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "TestProjects.h"
#include "core/analysis/Payback.h"
#include "core/estimate/Estimate.h"
#include "core/estimate/ShownInputs.h"
#include "core/format/NumberFormat.h"
#include "core/projectfile/ProjectFile.h"
#include "core/shell/EstimatePage.h"
#include "core/shell/ProgramModels.h"
#include "core/summary/SnapshotRegistry.h"
#include "core/summary/WorkerSystem.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessProgram.h"
#include "platform/QtSystem.h"
#include "platform/SettingsSnapshot.h"

namespace fvx {
namespace {

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every figure of `e` is that of `wizard`, to the bit.
void ExpectSameFigures(const Estimate& e, const Estimate& wizard) {
  EXPECT_EQ(e.complete, wizard.complete);
  EXPECT_EQ(e.stoppedAt, wizard.stoppedAt);
  EXPECT_EQ(e.annualHours, wizard.annualHours);
  EXPECT_EQ(e.dutyCycle, wizard.dutyCycle);
  EXPECT_TRUE(SameBits(e.stepHours, wizard.stepHours));
  EXPECT_TRUE(SameBits(e.totalHours, wizard.totalHours));
  EXPECT_TRUE(SameBits(e.annualCostNoControl, wizard.annualCostNoControl));
  ASSERT_EQ(e.methods.size(), wizard.methods.size());
  for (std::size_t m = 0; m < e.methods.size(); ++m) {
    SCOPED_TRACE(static_cast<int>(e.methods[m].method));
    EXPECT_EQ(e.methods[m].method, wizard.methods[m].method);
    EXPECT_TRUE(SameBits(e.methods[m].power, wizard.methods[m].power));
    EXPECT_TRUE(SameBits(e.methods[m].hourCost, wizard.methods[m].hourCost));
    EXPECT_TRUE(SameBits(e.methods[m].yearCost, wizard.methods[m].yearCost));
    EXPECT_TRUE(SameBits(e.methods[m].annualCost, wizard.methods[m].annualCost));
  }
  EXPECT_EQ(e.installed, wizard.installed);
  EXPECT_EQ(e.life, wizard.life);
  EXPECT_TRUE(e == wizard) << "the cost list, the savings, their paybacks and money over the life";
}

// The page lists and compares the methods in the estimate's order, with its figures, the installed
// control and the money over the life.
void ExpectSamePage(const Estimate& e, const EstimatePage& page, const ProjectState& s) {
  ASSERT_EQ(page.costList.size(), e.costList.size());
  for (std::size_t p = 0; p < e.costList.size(); ++p) {
    const std::string money = s.CurrencySymbol.str() + " " + FormatGrouped(s, 0, e.costList[p].annualCost);
    EXPECT_EQ(page.costList[p].value, e.complete ? money : "-") << p;
  }
  ASSERT_EQ(page.rows.size(), e.savings.size());
  for (std::size_t r = 0; r < e.savings.size(); ++r) {
    SCOPED_TRACE(page.rows[r].method);
    const DriveSaving& saving = e.savings[r];
    const PaybackText payback = PaybackTextOf(saving.payback, SeparatorsOf(s));
    EXPECT_EQ(page.rows[r].payback, payback.text);
    EXPECT_EQ(page.rows[r].paybackRed, payback.colour == colours::Red);
    EXPECT_EQ(page.rows[r].installed, e.installed == saving.method);
    if (!e.complete) continue;
    EXPECT_EQ(page.rows[r].life, saving.life);
    EXPECT_TRUE(SameBits(page.rows[r].savingValue, saving.saving));
    EXPECT_EQ(page.rows[r].kwhValue, saving.energy);
    EXPECT_EQ(page.rows[r].co2Value, saving.carbon);
  }
}

TEST(EstimateOfProjects, EqualsTheWizardsEstimateAndPage) {
  QtSystem qtSystem;
  WorkerSystem system{qtSystem};
  int estimated = 0;
  for (const std::string& project : test::AllProjects()) {
    SCOPED_TRACE(project);
    const SettingsSnapshot snapshot = test::SettingsBeside(project);
    std::vector<std::string> messages;
    HeadlessDialogs dialogs(messages);
    SnapshotRegistry registry(snapshot.values);
    HeadlessProgram program(dialogs, registry, system);
    program.LeaveGraphsUndrawn();
    program.Start();
    ProgramModels& models = program.models();
    const EfficiencyCurve driveSetting = models.state.EfficiencyCurves[CurveVFDE];
    // What a file leaves out is what the started program's tables hold.
    Project read = models.document.Current();
    std::vector<std::string> readMessages;
    HeadlessDialogs readDialogs(readMessages);
    const Platform& p = models.platform;
    Platform readPlatform{readDialogs, p.windows, p.registry, p.shell, p.mail, p.help, p.system};
    const bool readable = ProjectFile(models.state, readPlatform).ReadCheckedProjectFile(project, read);
    if (OpenForEstimate(models, project) != OpenedProject::Estimable) continue;
    // The reader's boxes; the wizard, shown on opening, adds its warning of an unusable curve value.
    std::vector<std::string> openMessages = messages;
    std::erase_if(openMessages, [](const std::string& m) { return m.find("cannot be used") != std::string::npos; });
    const std::optional<EstimatePage> page = EstimateOpenedProject(models);
    if (!page) continue;
    const Estimate estimate = models.fanform.EstimateShown();
    ExpectSameFigures(estimate, models.fanform.Computed());
    ExpectSamePage(estimate, *page, models.state);
    ASSERT_TRUE(readable);
    EXPECT_EQ(readMessages, openMessages);
    {
      SCOPED_TRACE("read alone");
      const Estimate alone = EstimateOf(ShownInputsOf(read, driveSetting));
      ExpectSameFigures(alone, estimate);
      ExpectSamePage(alone, *page, models.state);
    }
    ++estimated;
  }
  EXPECT_GE(estimated, 20);
}

}  // namespace
}  // namespace fvx
