/*
 * Evaluates the drive's power and speed shares at one flow, as fractions of their full-flow
 * values.
 */
#include "core/analysis/DriveOnSystemCurve.h"

#include <cmath>

namespace fvx {

long double DrivePowerShare(long double flow, long double share) {
  return flow * (share + (1 - share) * (flow * flow));
}

long double DriveSpeedShare(long double flow, long double share) {
  return std::sqrt(share + (1 - share) * (flow * flow));
}

}  // namespace fvx
