#pragma once
// The pair of parameter tables held beside the shared state for the whole run: the values of the
// project, and the check table that a test read of a project file is handed (it keeps its defaults).
#include "core/parameters/ParameterTable.h"

namespace fvx {

struct ParameterTables {
  fvx::ParameterTable ParameterTable;
  fvx::ParameterTable ParameterCheckTable;
};

}  // namespace fvx
