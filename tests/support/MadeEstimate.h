#pragma once
// Estimates made by hand, for tests of what shows an estimate: every figure is set by the test.
#include "core/estimate/Estimate.h"

namespace fvx::test {

// A complete estimate of a fan or a pump with each of its methods (the drive first, the custom
// controls last) and no figure yet.
Estimate EstimateWithMethods(ApplicationCode application);
// The figures of `method` in `estimate`, to be set; the method must be one of its methods.
MethodFigures& FiguresIn(Estimate& estimate, ComparedMethod method);

}  // namespace fvx::test
