/*
 * Scales a ten-step shape to the drive's full-flow efficiency.
 */
#include "core/physics/DriveEfficiencyCurve.h"

namespace fvx {

std::array<double, 10> DriveEfficiencyCurve(double fullFlow, const std::array<double, 10>& shape) {
  std::array<double, 10> curve{};
  // The ratio is formed first: equal shape values give exactly 1, which leaves `fullFlow`
  // unrounded.
  for (int k = 0; k < 10; ++k) curve[k] = shape[0] > 0 ? fullFlow * (shape[k] / shape[0]) : fullFlow;
  curve[0] = fullFlow;
  return curve;
}

}  // namespace fvx
