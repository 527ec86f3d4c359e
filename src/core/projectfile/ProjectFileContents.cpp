#include "core/projectfile/ProjectFileContents.h"

#include "core/state/ProjectState.h"

namespace fvx {

ProjectFileContents::ProjectFileContents(const ProjectState& state)
    : FileApplicationCode(state.FileApplicationCode),
      PowerUnitsKW(state.PowerUnitsKW),
      CurrencyMode(state.CurrencyMode),
      CustomCurrency(state.CustomCurrency),
      CarbonFootprintMode(state.CarbonFootprintMode),
      CarbonFootprintWeight(state.CarbonFootprintWeight),
      CarbonFootprintTitle(state.CarbonFootprintTitle) {}

void ProjectFileContents::ApplyTo(ProjectState& state) const {
  state.FileApplicationCode = FileApplicationCode;
  state.PowerUnitsKW = PowerUnitsKW;
  state.CurrencyMode = CurrencyMode;
  state.CustomCurrency = CustomCurrency;
  state.CarbonFootprintMode = CarbonFootprintMode;
  state.CarbonFootprintWeight = CarbonFootprintWeight;
  state.CarbonFootprintTitle = CarbonFootprintTitle;
  state.InfoLines = InfoLines;
}

}  // namespace fvx
