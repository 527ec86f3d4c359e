#pragma once
// Filling the parameter table at start-up. The arguments are the program's own table,
// so a wrong one is a fault of the program: its error box, then the end of the process.
#include "core/parameters/ParameterEntry.h"

namespace fvx {

class ParameterTable;
struct ProjectState;
struct Platform;

// Counts the registration in `ParameterCount` and puts a copy of `definition` (whose value is the
// default) into the slot of its number in the table.
void RegisterParameter(ParameterTable& parameters, ProjectState& state, Platform& platform,
                       const ParameterEntry& definition);
// Registers every built-in parameter in order.
void RegisterParameters(ParameterTable& parameters, ProjectState& state, Platform& platform);

}  // namespace fvx
