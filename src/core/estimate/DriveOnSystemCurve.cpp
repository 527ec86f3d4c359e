/*
 * Takes the power share from the shared operating point model, with only the static share set, and
 * the speed share from a closed formula.
 */
#include "core/estimate/DriveOnSystemCurve.h"

#include <cmath>

#include "core/physics/DriveOperatingPoint.h"

namespace fvx {

long double DrivePowerShare(long double flow, long double share) {
  return DriveOperatingPointAt(flow, SystemTerms{.staticShare = share}).powerShare;
}

long double DriveSpeedShare(long double flow, long double share) {
  return std::sqrt(share + (1 - share) * (flow * flow));
}

}  // namespace fvx
