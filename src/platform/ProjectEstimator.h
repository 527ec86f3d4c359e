#pragma once
// Estimates one project of a plant summary as `--estimate` does for that file alone: the
// program's models of its own, started over the settings read once before the summary, the
// boxes collected instead of shown. Nothing is shared with another project's run but the
// settings read and the system, both only read, so projects can be estimated in parallel.
#include <string>
#include <vector>

#include "core/summary/ProjectOutcome.h"
#include "core/summary/SnapshotRegistry.h"

namespace fvx {

class System;

class ProjectEstimator {
 public:
  // `system` must be safe to read from several threads (a WorkerSystem is).
  ProjectEstimator(const SettingsValues& store, System& system) : store_(store), system_(system) {}

  ProjectOutcome Estimate(const std::string& path) const;
  // What the program's start-up says over these settings: the same for every project.
  std::vector<std::string> StartupMessages() const;

 private:
  const SettingsValues& store_;
  System& system_;
};

}  // namespace fvx
