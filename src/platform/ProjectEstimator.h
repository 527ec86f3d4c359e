#pragma once
// Estimates one project of a plant summary as `--estimate` does for that file alone: the
// program's models of its own, a copy of the program started once over the settings read before
// the summary, the boxes collected instead of shown. Nothing is shared with another project's run
// but the started program, the settings read and the system, all only read, so projects can be
// estimated in parallel.
#include <memory>
#include <string>
#include <vector>

#include "core/summary/ProjectOutcome.h"
#include "core/summary/SnapshotRegistry.h"

namespace fvx {

class System;
class StartedProgram;

class ProjectEstimator {
 public:
  // `system` must be safe to read from several threads (a WorkerSystem is).
  // Starts the program the projects' runs copy.
  ProjectEstimator(const SettingsValues& store, System& system);
  ~ProjectEstimator();

  ProjectOutcome Estimate(const std::string& path) const;
  // What the program's start-up says over these settings: the same for every project.
  std::vector<std::string> StartupMessages() const;

 private:
  System& system_;
  std::unique_ptr<const StartedProgram> started_;
};

}  // namespace fvx
