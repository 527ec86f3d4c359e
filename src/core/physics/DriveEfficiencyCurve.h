#pragma once
// The drive's efficiency at each flow step in effect for a project: the project keeps the drive's
// efficiency at full flow, and Program Setup's curve gives how it changes over the lower steps.
#include <array>

namespace fvx {

// `fullFlow` at 100 % flow, and below it `shape` scaled to it (100 % flow first). An even shape
// gives `fullFlow` at every step, to the bit; a shape of 0 at full flow tells nothing, so it does too.
std::array<double, 10> DriveEfficiencyCurve(double fullFlow, const std::array<double, 10>& shape);

}  // namespace fvx
