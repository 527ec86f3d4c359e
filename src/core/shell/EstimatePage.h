#pragma once
// The Energy Estimation page of an opened project, read as the user would reach it: the page's
// tab brings the results up to date. `--estimate` prints it.
#include <optional>
#include <string>

#include "core/analysis/ShownPage.h"

namespace fvx {

class ProgramModels;

// How a project opened for an estimate.
enum class OpenedProject { Estimable, NotLoaded, NoWizard };

// Opens `path` as the Open command does, but leaves the recent list alone.
OpenedProject OpenForEstimate(ProgramModels& models, const std::string& path);

// The page of the project the wizard holds; none when its duty cycle does not total 100, which
// the System Data page then explains as the wizard does.
std::optional<EstimatePage> EstimateOpenedProject(ProgramModels& models);

}  // namespace fvx
