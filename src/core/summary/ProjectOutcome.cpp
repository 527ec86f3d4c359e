/*
 * Copies a loaded project's texts and figures out of its models into values that stand on their
 * own.
 */
#include "core/summary/ProjectOutcome.h"

#include "core/shell/ProgramModels.h"

namespace fvx {

ProjectTexts TextsOf(const ProgramModels& models) {
  const ProjectState& state = models.state;
  // These fill ProjectTexts by position, so their order must follow that of its members.
  return {models.fanform.PROJECTNAME.text,
          models.fanform.Companyfor.text,
          state.ApplicationType,
          state.PowerUnitsKW ? "kW" : "HP",
          state.CurrencySymbol.str(),
          models.fanform.Computed().motorPower,
          models.fanform.Computed().annualHours,
          state.CarbonFootprintWeight == CarbonWeight::Kilograms};
}

}  // namespace fvx
