#pragma once
// The parameter table held beside the shared state for the whole run: the values of the project.
// (A test read of a project file checks its lines into a Project of its own, so no second table
// is kept for it.)
#include "core/parameters/ParameterTable.h"

namespace fvx {

struct ParameterTables {
  fvx::ParameterTable ParameterTable;
};

}  // namespace fvx
