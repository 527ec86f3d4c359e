#include "core/shell/EstimatePage.h"

#include "core/analysis/TFANFORM.h"
#include "core/shell/ProgramModels.h"
#include "core/state/ApplicationCode.h"

namespace fvx {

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
  return PageOf(wizard.EstimateShown(), wizard.Wording(), models.state.ApplicationType);
}

}  // namespace fvx
