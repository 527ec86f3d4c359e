/*
 * Computes the drive's ten operating points and turns those that have duty into warnings, then
 * adds the one for custom controls, which belongs to no step.
 */
#include "core/physics/SystemWarnings.h"

#include "core/physics/DriveOperatingPoint.h"

namespace fvx {

std::vector<SystemWarning> SystemWarnings(const SystemTerms& terms, const std::array<int, 10>& dutyCycle,
                                          bool customControlCompared) {
  std::vector<SystemWarning> warnings;
  const std::array<DriveOperatingPoint, 10> points = DriveOperatingPoints(terms);
  for (int k = 0; k < 10; ++k) {
    if (dutyCycle[k] <= 0) continue;
    const int flowPercent = 100 - 10 * k;
    const DriveOperatingPoint& point = points[k];
    if (point.atMinimumSpeed) {
      warnings.push_back({SystemWarningKind::MinimumSpeed, flowPercent, terms.minimumSpeed});
    }
    // One step can get both warnings. Without a pump curve the share keeps its default of 1, so
    // this one needs a shut-off head above 0.
    if (point.bestEfficiencyShare < kLowestSteadyFlowShare) {
      warnings.push_back({SystemWarningKind::FarBelowBestEfficiency, flowPercent, point.bestEfficiencyShare});
    }
  }
  if (customControlCompared && terms.staticShare > 0) {
    warnings.push_back({SystemWarningKind::CustomControlOnStaticShare, 0, terms.staticShare});
  }
  return warnings;
}

}  // namespace fvx
