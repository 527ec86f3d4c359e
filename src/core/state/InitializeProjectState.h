#pragma once
// The start of the run, before any window: the program's folder, the private temporary folder and
// the separators of every shown number, as the system gives them.
namespace fvx {

struct ProjectState;
class System;

// A locale without a thousands separator, or with the same character for both, shows numbers
// with "." and ","; a decimal separator the system cannot give keeps both as they were.
void InitializeProjectState(ProjectState& state, const System& system);

}  // namespace fvx
