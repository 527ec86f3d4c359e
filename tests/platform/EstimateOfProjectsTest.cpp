// The typed estimate of every test and example project equals, to the bit, what the wizard's own
// calculation leaves in the shared state and what its Energy Estimation page shows: the same
// figures, the same order of the cost list and of the savings, the same paybacks. So does the
// estimate of the project read from its file alone, with no window model in between.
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

// The members of the shared state that hold `method`'s figures.
struct StateFigures {
  const StepArray *power, *hourCost, *yearCost;
  const double* annualCost;
};

StateFigures StateFiguresOf(const ProjectState& s, ComparedMethod method) {
  switch (method) {
    case ComparedMethod::Drive:
      if (s.ApplicationCode == ApplicationCode::Fan)
        return {&s.StepPowerVfdFan, &s.StepHourCostVfdFan, &s.StepYearCostVfdFan, &s.AnnualCostVfdFan};
      return {&s.StepPowerVfdPump, &s.StepHourCostVfdPump, &s.StepYearCostVfdPump, &s.AnnualCostVfdPump};
    case ComparedMethod::OutletDamper:
      return {&s.StepPowerDamper, &s.StepHourCostDamper, &s.StepYearCostDamper, &s.AnnualCostDamper};
    case ComparedMethod::InletVane:
      return {&s.StepPowerVane, &s.StepHourCostVane, &s.StepYearCostVane, &s.AnnualCostVane};
    case ComparedMethod::Valve:
      return {&s.StepPowerValve, &s.StepHourCostValve, &s.StepYearCostValve, &s.AnnualCostValve};
    case ComparedMethod::Custom1:
      return {&s.StepPowerCustom1, &s.StepHourCostCustom1, &s.StepYearCostCustom1, &s.AnnualCostCustom1};
    case ComparedMethod::Custom2:
      return {&s.StepPowerCustom2, &s.StepHourCostCustom2, &s.StepYearCostCustom2, &s.AnnualCostCustom2};
    case ComparedMethod::NoControl: break;
  }
  return {nullptr, nullptr, nullptr, &s.AnnualCostNoControl};
}

void ExpectSameFigures(const Estimate& e, const ProjectState& s) {
  const bool fan = s.ApplicationCode == ApplicationCode::Fan;
  EXPECT_EQ(e.complete, s.EnergyResultsComplete);
  EXPECT_EQ(e.stoppedAt, s.StoppedAtCurve);
  if (!e.complete) return;  // the state then mixes new figures with those of earlier runs
  EXPECT_EQ(e.annualHours, s.AnnualHours);
  EXPECT_EQ(e.dutyCycle, fan ? s.FanDutyCycle : s.PumpDutyCycle);
  EXPECT_TRUE(SameBits(e.stepHours, fan ? s.FanStepHours : s.PumpStepHours));
  EXPECT_TRUE(SameBits(e.totalHours, fan ? s.FanTotalHours : s.PumpTotalHours));
  EXPECT_TRUE(SameBits(e.annualCostNoControl, s.AnnualCostNoControl));
  EXPECT_EQ(e.methods.size(), fan ? 5u : 4u);
  for (const MethodFigures& m : e.methods) {
    SCOPED_TRACE(static_cast<int>(m.method));
    const StateFigures held = StateFiguresOf(s, m.method);
    EXPECT_TRUE(SameBits(m.power, *held.power));
    EXPECT_TRUE(SameBits(m.hourCost, *held.hourCost));
    EXPECT_TRUE(SameBits(m.yearCost, *held.yearCost));
    EXPECT_TRUE(SameBits(m.annualCost, *held.annualCost));
  }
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

TEST(EstimateOfProjects, EqualsTheWizardsCalculationAndPage) {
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
    ExpectSameFigures(estimate, models.state);
    ExpectSamePage(estimate, *page, models.state);
    ASSERT_TRUE(readable);
    EXPECT_EQ(readMessages, openMessages);
    {
      SCOPED_TRACE("read alone");
      const Estimate alone = EstimateOf(ShownInputsOf(read, driveSetting));
      ExpectSameFigures(alone, models.state);
      ExpectSamePage(alone, *page, models.state);
    }
    ++estimated;
  }
  EXPECT_GE(estimated, 20);
}

}  // namespace
}  // namespace fvx
