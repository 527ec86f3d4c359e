#pragma once
// A plant summary's run over the user's settings: the store is read once here and never
// written, each project is estimated on its own (on as many threads as asked), and the outcomes
// come back in the order of the files.
#include <QString>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/summary/ProjectOutcome.h"
#include "core/summary/WorkerSystem.h"
#include "platform/ProjectEstimator.h"
#include "platform/QSettingsRegistry.h"
#include "platform/QtSystem.h"
#include "platform/SettingsSnapshot.h"

namespace fvx {

class PlantSummaryRun {
 public:
  explicit PlantSummaryRun(const QString& storePath = QSettingsRegistry::DefaultPath());
  ~PlantSummaryRun();  // waits for what the last run still lets go

  // Why the store could not be read; empty when it could.
  const std::string& StoreNotice() const { return snapshot_.notice; }
  std::vector<std::string> StartupMessages() const { return estimator_.StartupMessages(); }
  // The separators every figure of the summary is shown with.
  Separators ShownSeparators() const;
  // Today in the user's short form, as the summary's pages are dated.
  std::string ShortDate() const { return system_.ShortDate(); }

  static unsigned AllCores() { return std::max(1u, std::thread::hardware_concurrency()); }
  // `deliver` returning false stops the run. Each file's name is let go, on the thread that
  // estimated it, once its project is estimated, so a long list costs no memory twice.
  // `prepare`, where given, runs on the worker thread that estimated the project, before it is
  // known whether the project is a copy of an earlier one.
  void Estimate(std::vector<std::string> files, unsigned threads, const std::function<bool(ProjectOutcome&&)>& deliver,
                const std::function<void(ProjectOutcome&)>& prepare = {}) const;

 private:
  SettingsSnapshot snapshot_;
  QtSystem qtSystem_;
  WorkerSystem system_;
  ProjectEstimator estimator_;
  // The last run's table of contents met, a hundred thousand entries, let go on a thread of its
  // own while the caller goes on to write the summary out.
  mutable std::mutex letGoMutex_;
  mutable std::thread letGo_;
};

}  // namespace fvx
