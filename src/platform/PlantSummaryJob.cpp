/*
 * Searches for the projects, then has them estimated, from a thread started in the constructor.
 * Outcomes gather in ready_ under the mutex until Take empties it; counters and flags are atomics
 * read without it.
 */
#include "platform/PlantSummaryJob.h"

#include <utility>

#include "core/summary/ProjectFinder.h"

namespace fvx {

// thread_ is declared last, so the members Work uses are initialised before it starts.
PlantSummaryJob::PlantSummaryJob(const PlantSummaryRun& run, std::vector<std::string> paths)
    : run_(run), thread_([this, paths = std::move(paths)]() mutable { Work(std::move(paths)); }) {}

PlantSummaryJob::~PlantSummaryJob() {
  Cancel();
  thread_.join();
}

void PlantSummaryJob::Work(std::vector<std::string> paths) {
  FoundProjects found = FindProjects(paths);
  {
    const std::lock_guard lock(mutex_);
    problems_ = std::move(found.problems);
  }
  // Set after the problems are stored, so whoever sees a non-zero count finds them complete.
  found_ = found.files.size();
  if (!cancelled_) {
    run_.Estimate(std::move(found.files), PlantSummaryRun::AllCores(), [this](ProjectOutcome&& outcome) {
      const std::lock_guard lock(mutex_);
      ready_.push_back(std::move(outcome));
      ++done_;
      return !cancelled_;
    });
  }
  finished_ = true;
}

std::vector<ProjectOutcome> PlantSummaryJob::Take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(ready_, {});
}

std::vector<std::string> PlantSummaryJob::Problems() const {
  const std::lock_guard lock(mutex_);
  return problems_;
}

}  // namespace fvx
