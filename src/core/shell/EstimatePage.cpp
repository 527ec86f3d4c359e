#include "core/shell/EstimatePage.h"

#include "core/analysis/EnergyCalculation.h"
#include "core/analysis/SystemWarningLines.h"
#include "core/analysis/TFANFORM.h"
#include "core/physics/DriveOperatingPoint.h"
#include "core/shell/ProgramModels.h"
#include "core/state/ApplicationCode.h"

namespace fvx {
namespace {

// The drive's operating points, where they differ from the speed following the flow at the best
// efficiency by more than the static share.
void AddOperatingPoints(const ProjectState& state, OverviewEntry& entry) {
  const SystemTerms terms = SystemTermsOf(state);
  if (!terms.BeyondStaticShare()) return;
  const auto points = DriveOperatingPoints(terms);
  StepArray speed{}, efficiency{};
  for (int k = 0; k < 10; ++k) {
    speed[k] = static_cast<double>(points[k].speed);
    efficiency[k] = static_cast<double>(points[k].relativeEfficiency);
  }
  entry.speed = speed;
  entry.relativeEfficiency = efficiency;
}

std::vector<ResultEntry> ShownRows(TFANFORM& wizard, const ProjectState& state) {
  std::vector<ResultEntry> rows;
  for (int r = 1; r <= 5; ++r) {
    const ResultRow row = wizard.Row(r);
    if (!row.saving.visible) continue;
    rows.push_back({row.method.text, row.saving.text, state.RowSavings[r - 1], row.paybackValue.text,
                    row.paybackValue.colour == colours::Red, row.kwh.text, row.co2.text, state.RowEnergySaved[r - 1],
                    state.RowCarbonSaved[r - 1]});
  }
  return rows;
}

// Each list button but the one for no speed control opens its method's overview; the overview's
// figures are what that window shows for the method. The page was just brought up to date, so
// they are taken from its computation instead of opening the window, which would compute again.
void ReadCostList(TFANFORM& wizard, const ProjectState& state, EstimatePage& page) {
  const auto buttons = wizard.ListButtons();
  const auto values = wizard.ListValues();
  for (std::size_t p = 0; p < buttons.size(); ++p) {
    MethodButton& button = *buttons[p];
    if (!button.visible) continue;
    CostEntry cost{button.caption, values[p]->text, state.AnnualCostNoControl};
    if (button.onClick != MethodClick::LINE1Click) {
      if (const std::optional<ControlMethod> method = wizard.OverviewMethodOf(button.onClick)) {
        wizard.SelectOverview(*method);
      }
      const auto figures = OverviewFiguresOf(state, state.OverviewApplication, state.OverviewMethod);
      cost.annualCost = figures ? figures->annualCost : 0;
      if (figures) {
        page.overview.push_back({button.caption, *figures->stepPower, *figures->stepHourCost, *figures->stepYearCost,
                                 figures->annualCost, std::nullopt, std::nullopt});
        if (state.OverviewMethod == ControlMethod::Vfd) AddOperatingPoints(state, page.overview.back());
      }
    }
    page.costList.push_back(cost);
  }
}

EstimatePage ReadPage(ProgramModels& models) {
  TFANFORM& wizard = models.fanform;
  const ProjectState& state = models.state;
  const bool fan = state.ApplicationCode == ApplicationCode::Fan;
  EstimatePage page;
  page.heading = wizard.FLOWM.text;
  page.application = state.ApplicationType;
  page.annualHours = state.AnnualHours;
  page.totalHours = fan ? state.FanTotalHours : state.PumpTotalHours;
  page.dutyCycle = fan ? state.FanDutyCycle : state.PumpDutyCycle;
  page.staticShare = state.StaticShare;
  if (wizard.StaticShareNote.visible) page.staticShareNote = wizard.StaticShareNote.text;
  page.motorLoad = state.MotorLoad;
  page.minimumSpeed = state.MinimumSpeed;
  page.shutoffHead = state.ShutoffHead;
  page.warnings = SystemWarningLines(state, state.ApplicationCode);
  page.rows = ShownRows(wizard, state);
  page.weightLabel = wizard.WeightLabel.text;
  page.co2Label = wizard.CO2LABELMAIN.text;
  page.complete = state.EnergyResultsComplete;
  ReadCostList(wizard, state, page);
  return page;
}

}  // namespace

OpenedProject OpenForEstimate(ProgramModels& models, const std::string& path) {
  models.form1.OpenUnlisted(path);
  if (!models.state.ProjectActive) return OpenedProject::NotLoaded;
  const ApplicationCode application = models.state.FileApplicationCode;
  return IsFanOrPump(application) ? OpenedProject::Estimable : OpenedProject::NoWizard;
}

std::optional<EstimatePage> EstimateOpenedProject(ProgramModels& models) {
  TFANFORM& wizard = models.fanform;
  if (!wizard.DutyTotalValid()) {
    // The System Data page is where the wizard explains a duty cycle that does not total 100.
    wizard.PageControl1.activePageIndex = TFANFORM::PageSystem;
    wizard.DutyTotalValid();
    return std::nullopt;
  }
  // The user reaches the page by its tab, which brings the results up to date.
  wizard.PageControl1.activePageIndex = TFANFORM::PageEstimation;
  wizard.PageControl1Change();
  return ReadPage(models);
}

}  // namespace fvx
