#include "core/report/ReportSourcesOf.h"

#include "core/analysis/TFANFORM.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

void AddSetup(ReportSources& sources, const TMULTIP& setup, const ProjectState& state) {
  sources.companyInfo = setup.CompanyInfo.text;
  sources.preparedBy = setup.PRBY.text;
  const RadioButton* carbon[4] = {&setup.CFP01, &setup.CFP02, &setup.CFP03, &setup.CFP04};
  for (int n = 0; n < 4; ++n)
    if (carbon[n]->checked) sources.carbonSource = n;
  sources.carbonSourceCaptions = {setup.CFP01.caption, setup.CFP02.caption, setup.CFP03.caption, setup.CFPDES.text};
  sources.weightUnitCaption =
      state.CarbonFootprintWeight == CarbonWeight::Kilograms ? setup.W02.caption : setup.W01.caption;
}

}  // namespace

ReportSources ReportSourcesOf(const TFANFORM& wizard, const TMULTIP& setup, const ProjectState& state) {
  return ReportSourcesOf(wizard.EstimateShown(), wizard, setup, state);
}

ReportSources ReportSourcesOf(const Estimate& estimate, const TFANFORM& wizard, const TMULTIP& setup,
                              const ProjectState& state) {
  ReportSources sources;
  sources.page = PageOf(estimate, wizard.Wording(), state.ApplicationType);
  sources.customer = wizard.Customer();
  sources.powerUnit = PowerUnitText(state.PowerUnitsKW);
  sources.incentiveUnit = IncentiveUnitText(state.CurrencySymbol.str(), state.PowerUnitsKW);
  AddSetup(sources, setup, state);
  return sources;
}

}  // namespace fvx
