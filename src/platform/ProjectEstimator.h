#pragma once
// Estimates one project of a plant summary as `--estimate` does for that file alone, without a
// window model: the file is read into a Project, starting from the settings in effect and the
// project the program's start-up leaves open, and the Project is estimated and shown as the Energy Estimation page
// shows it; a project that loaded carries the fingerprint of the bytes its read read. Nothing is shared between
// projects but what the start-up left, the settings read and the system, all only read, so projects can be estimated in
// parallel.
#include <memory>
#include <string>
#include <vector>

#include "core/analysis/ShownFigures.h"
#include "core/document/Project.h"
#include "core/summary/ProjectOutcome.h"
#include "core/summary/SnapshotRegistry.h"

namespace fvx {

class System;
struct FileToRead;
struct ProjectState;

class ProjectEstimator {
 public:
  // `system` must be safe to read from several threads (a WorkerSystem is).
  // Reads the settings in effect once, as the program's start-up does, without starting it.
  ProjectEstimator(const SettingsValues& store, System& system);
  ~ProjectEstimator();

  ProjectOutcome Estimate(const std::string& path) const;
  // What the program's start-up says over these settings: the same for every project.
  std::vector<std::string> StartupMessages() const;

 private:
  void Run(FileToRead& opened, const std::string& path, std::vector<std::string>& messages, ProjectHappening& happened,
           ProjectOutcome& outcome) const;

  System& system_;
  std::vector<std::string> startSaid_;  // what reading the settings said, as the start-up would
  // The settings in effect, when they could be read: the state the reader takes the number of
  // parameters from and the estimate the drive's curve and the separators, and the project a
  // file's read starts from.
  std::unique_ptr<const ProjectState> state_;
  Project start_;
};

}  // namespace fvx
