#include "core/shell/EstimatePage.h"

#include <numeric>

#include "core/analysis/TFANFORM.h"
#include "core/estimate/ShownInputs.h"
#include "core/shell/ProgramModels.h"
#include "core/state/ApplicationCode.h"

namespace fvx {

OpenedProject OpenForEstimate(ProgramModels& models, const std::string& path) {
  models.form1.OpenUnlisted(path);
  if (!models.state.ProjectActive) return OpenedProject::NotLoaded;
  const ApplicationCode application = models.state.FileApplicationCode;
  return IsFanOrPump(application) ? OpenedProject::Estimable : OpenedProject::NoWizard;
}

EstimateInputs OpenedProjectInputs(const ProgramModels& models) {
  return ShownInputsOf(models.document.project(), models.state.EfficiencyCurves[CurveVFDE]);
}

std::optional<Estimate> EstimateOfOpenedProject(ProgramModels& models) {
  TFANFORM& wizard = models.fanform;
  const EstimateInputs inputs = OpenedProjectInputs(models);
  if (std::accumulate(inputs.dutyCycle.begin(), inputs.dutyCycle.end(), 0) != 100) {
    // The System Data page is where the wizard explains a duty cycle that does not total 100.
    wizard.PageControl1.activePageIndex = TFANFORM::PageSystem;
    wizard.DutyTotalValid();
    return std::nullopt;
  }
  // A curve value that stops the estimate was warned of when the opening showed the wizard.
  return EstimateOf(inputs);
}

std::optional<EstimatePage> EstimateOpenedProject(ProgramModels& models) {
  const std::optional<Estimate> estimate = EstimateOfOpenedProject(models);
  if (!estimate) return std::nullopt;
  return PageOf(*estimate, models.fanform.Wording(), models.state.ApplicationType);
}

}  // namespace fvx
