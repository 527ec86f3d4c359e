#pragma once
// The estimate and the Energy Estimation page of an opened project, computed from the project
// itself (its values as the wizard's fields show them), not from the texts of the fields. `--estimate` prints the page,
// `--export` writes the report of the estimate.
#include <optional>
#include <string>

#include "core/analysis/ShownPage.h"

namespace fvx {

class ProgramModels;

// How a project opened for an estimate.
enum class OpenedProject { Estimable, NotLoaded, NoWizard };

// Opens `path` as the Open command does, but leaves the recent list alone.
OpenedProject OpenForEstimate(ProgramModels& models, const std::string& path);

// What the open project is estimated from: its values as the fields show them, the drive's curve
// of the settings.
EstimateInputs OpenedProjectInputs(const ProgramModels& models);
// The estimate of the open project; none when its duty cycle does not total 100, which the
// System Data page then explains as the wizard does.
std::optional<Estimate> EstimateOfOpenedProject(ProgramModels& models);
// Its page, in the wizard's names and units.
std::optional<EstimatePage> EstimateOpenedProject(ProgramModels& models);

}  // namespace fvx
