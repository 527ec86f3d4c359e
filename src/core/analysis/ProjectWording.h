#pragma once
// The names and units a project's estimate is shown with when no wizard shows it: the project's
// currency, custom titles and carbon choice, under the captions of the setup's own text table.
#include "core/analysis/ShownFigures.h"
#include "core/document/Project.h"

namespace fvx {

EstimateWording ProjectWordingOf(const Project& project, const Separators& separators);

}  // namespace fvx
