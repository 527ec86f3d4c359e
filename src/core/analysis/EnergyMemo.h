#pragma once
// The wizard computes at every page change and for every overview it opens, mostly over inputs
// that have not changed since the last computation. This keeps the inputs and results of the
// last complete computation and gives its results again for equal inputs, which is what the
// computation itself would write.
#include <optional>

#include "core/analysis/EnergyCalculation.h"

namespace fvx {

class EnergyMemo {
 public:
  // As ComputeEnergy, with the same members written and the same result.
  bool Compute(ProjectState& state, const EnergyFieldTexts& fields, ApplicationCode application);

 private:
  std::optional<EnergyInputs> inputs_;  // of the last complete computation of a fan or a pump
  EnergyResults results_;               // what it wrote
};

}  // namespace fvx
