#pragma once
// Figures by flow step: element 0 is 100 % flow, element 9 is 10 % flow; and the place of one
// value of an efficiency curve.
#include <array>

namespace fvx {

using StepArray = std::array<double, 10>;

// One value of an efficiency curve: the curve's index in `EfficiencyCurves` and the flow step.
struct CurveStep {
  int curve = 0;
  int step = 0;  // 0 is 100 % flow, 9 is 10 % flow
  bool operator==(const CurveStep&) const = default;
};

}  // namespace fvx
