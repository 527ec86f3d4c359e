#pragma once
// Estimates one project of a plant summary as `--estimate` does for that file alone, without a
// window model: the file is read into a Project, starting from what the program started once
// over the settings holds, and the Project is estimated and shown as the Energy Estimation page
// shows it; a project that loaded carries the fingerprint of the bytes its read read. Nothing is
// shared between projects but the started program, the settings read and the system, all only
// read, so projects can be estimated in parallel.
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
class StartedProgram;
struct ProjectState;

class ProjectEstimator {
 public:
  // `system` must be safe to read from several threads (a WorkerSystem is).
  // Starts the program once, for the settings in effect.
  ProjectEstimator(const SettingsValues& store, System& system);
  ~ProjectEstimator();

  ProjectOutcome Estimate(const std::string& path) const;
  // What the program's start-up says over these settings: the same for every project.
  std::vector<std::string> StartupMessages() const;

 private:
  void Run(FileToRead& opened, const std::string& path, std::vector<std::string>& messages, ProjectHappening& happened,
           ProjectOutcome& outcome) const;
  EstimateWording WordingOf(const Project& project) const;

  System& system_;
  std::unique_ptr<const StartedProgram> started_;
  // Of the started program, when its start-up went through: the state the reader takes the
  // file's signature from, the project a file's read starts from, and the setup's captions.
  const ProjectState* state_ = nullptr;
  Project start_;
  EstimateWording wording_;
};

}  // namespace fvx
