#pragma once
// What the program's start-up puts in effect over a settings store, made without any window
// model, for a run that only reads and estimates projects (a plant summary). The setup window's
// start-up load reads the store the same way, so both are the same settings.
#include "core/document/Project.h"
#include "core/state/ProjectState.h"

namespace fvx {

struct Platform;

struct SettingsInEffect {
  // The shared state as the start-up leaves it: the reader takes the file signature and the
  // number of parameters from it, the estimate the drive's curve and the separators.
  ProjectState state;
  // The project a file's read starts from: the one the start-up leaves open.
  Project start;
};

// Over `platform`'s store, which takes the repairs as the start-up makes them; the system gives
// the separators and the locale. A fault of the parameter table ends the run as at start-up.
SettingsInEffect SettingsInEffectOf(Platform& platform);

}  // namespace fvx
