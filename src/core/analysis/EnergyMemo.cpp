#include "core/analysis/EnergyMemo.h"

#include <utility>

#include "core/state/ProjectState.h"

namespace fvx {

// A computation that stopped part-way is not kept: what it leaves depends on the members'
// earlier values, not on its inputs alone.
bool EnergyMemo::Compute(ProjectState& state, const EnergyFieldTexts& fields, ApplicationCode application) {
  EnergyInputs inputs = EnergyInputsOf(state, fields, application);
  if (inputs_ && *inputs_ == inputs) {
    CopyComputedResults(results_, state, application);
    return true;
  }
  const bool complete = ComputeEnergy(inputs, state);
  if (complete && IsFanOrPump(application)) {
    inputs_ = std::move(inputs);
    results_ = state;
  } else {
    inputs_.reset();
  }
  return complete;
}

}  // namespace fvx
