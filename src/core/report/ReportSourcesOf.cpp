/*
 * Copies the estimate, the customer texts and the setup's choices into one structure the report
 * can be filled from. One wording, built from the project and the separators in effect, feeds the
 * page, the incentive unit and the carbon captions.
 */
#include "core/report/ReportSourcesOf.h"

#include <algorithm>

#include "core/analysis/ProjectWording.h"
#include "core/format/NumberFormat.h"
#include "core/setup/StoredSetup.h"
#include "core/state/ProjectState.h"

namespace fvx {

ReportSources ReportSourcesOf(const Estimate& estimate, const Project& project, const StoredSetupTexts& setup,
                              const ProjectState& state) {
  EstimateWording wording = ProjectWordingOf(project, SeparatorsOf(state));
  // The setup's OK puts in effect the symbol of the whole custom text, of which the project keeps
  // only the first characters.
  wording.currency = state.CurrencySymbol.str();
  ReportSources sources;
  // The currency has to be replaced before this call, which reads it from the wording.
  sources.page = PageOf(estimate, wording, state.ApplicationType);
  sources.customer = project.customer;
  sources.powerUnit = PowerUnitText(state.PowerUnitsKW);
  sources.incentiveUnit = IncentiveUnitText(wording.currency, state.PowerUnitsKW);
  sources.companyInfo = setup.companyInfo;
  sources.preparedBy = setup.preparedBy;
  const CarbonSourceChoice& carbon = wording.carbon;
  // The position of the first checked source is its number: with only the second entry checked the
  // result is 1.
  sources.carbonSource =
      static_cast<int>(std::find(carbon.checked.begin(), carbon.checked.end(), true) - carbon.checked.begin());
  sources.carbonSourceCaptions = carbon.source;
  sources.weightUnitCaption = wording.weight == CarbonWeight::Kilograms ? carbon.kilograms : carbon.pounds;
  return sources;
}

}  // namespace fvx
