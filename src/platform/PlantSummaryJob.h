#pragma once
// A plant summary run in the background of a window: the files are searched for and estimated
// on other threads, the window takes the outcomes that have come in whenever it likes and may
// cancel at any time; no project is started after a cancel.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/summary/ProjectOutcome.h"
#include "platform/PlantSummaryRun.h"

namespace fvx {

class PlantSummaryJob {
 public:
  PlantSummaryJob(const PlantSummaryRun& run, std::vector<std::string> paths);
  ~PlantSummaryJob();  // cancels and waits
  PlantSummaryJob(const PlantSummaryJob&) = delete;
  PlantSummaryJob& operator=(const PlantSummaryJob&) = delete;

  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }
  bool Finished() const { return finished_; }
  // The outcomes come in since the last call, in path order.
  std::vector<ProjectOutcome> Take();
  // Projects found (0 while the search goes on) and estimated so far.
  std::size_t Found() const { return found_; }
  std::size_t Done() const { return done_; }
  // The search's messages: paths missing, folders unreadable; complete once Found() is set.
  std::vector<std::string> Problems() const;

 private:
  void Work(std::vector<std::string> paths);

  const PlantSummaryRun& run_;
  std::atomic<bool> cancelled_{false}, finished_{false};
  std::atomic<std::size_t> found_{0}, done_{0};
  mutable std::mutex mutex_;
  std::vector<ProjectOutcome> ready_;
  std::vector<std::string> problems_;
  std::thread thread_;
};

}  // namespace fvx
