#include "core/summary/ProjectOutcome.h"

#include "core/shell/ProgramModels.h"

namespace fvx {

ProjectTexts TextsOf(const ProgramModels& models) {
  const ProjectState& state = models.state;
  return {models.fanform.PROJECTNAME.text,
          models.fanform.Companyfor.text,
          state.ApplicationType,
          state.PowerUnitsKW ? "kW" : "HP",
          state.CurrencySymbol.str(),
          state.MotorPower,
          state.AnnualHours,
          state.CarbonFootprintWeight == CarbonWeight::Kilograms};
}

}  // namespace fvx
