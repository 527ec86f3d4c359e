/*
 * Estimates project files on the given number of threads, against settings read once at
 * construction. An outcome passes through prepare, if given, then the copy check, then deliver,
 * whose answer goes back to RunInOrder. The table of copies serves one call and is freed on a
 * separate thread, which the next call or the destructor joins.
 */
#include "platform/PlantSummaryRun.h"

#include "core/state/InitializeProjectState.h"
#include "core/state/ProjectState.h"
#include "core/summary/InOrderRun.h"

namespace fvx {
namespace {

// A copy says nothing of its own: its figures and the program's words are those of the project
// it copies, which is counted once.
void MarkCopy(ProjectOutcome& outcome, ProjectCopies& copies) {
  auto earlier = copies.EarlierSame(outcome.path, outcome.content);
  if (!earlier) return;
  outcome.status = SummaryStatus::Copy;
  outcome.sameAs = std::move(*earlier);
  outcome.messages.clear();
  outcome.page.reset();
}

}  // namespace

PlantSummaryRun::PlantSummaryRun(const QString& storePath)
    : snapshot_(ReadSettingsSnapshot(storePath)), system_(qtSystem_), estimator_(snapshot_.values, system_) {}

PlantSummaryRun::~PlantSummaryRun() {
  if (letGo_.joinable()) letGo_.join();
}

Separators PlantSummaryRun::ShownSeparators() const {
  ProjectState state;
  InitializeProjectState(state, system_);
  return SeparatorsOf(state);
}

void PlantSummaryRun::Estimate(std::vector<std::string> files, unsigned threads,
                               const std::function<bool(ProjectOutcome&&)>& deliver,
                               const std::function<void(ProjectOutcome&)>& prepare) const {
  ProjectCopies copies;
  copies.Reserve(files.size());
  RunInOrder<ProjectOutcome>(
      files.size(), threads,
      [&](std::size_t i) {
        ProjectOutcome outcome = estimator_.Estimate(files[i]);
        // Swapping with a temporary releases the path's memory at once, which clear() need not do.
        std::string().swap(files[i]);
        if (prepare) prepare(outcome);
        return outcome;
      },
      [&](std::size_t, ProjectOutcome&& outcome) {
        // prepare has already seen the outcome, so a copy loses its page and messages only after
        // that.
        MarkCopy(outcome, copies);
        return deliver(std::move(outcome));
      });
  const std::lock_guard lock(letGoMutex_);
  // Assigning to a std::thread that is still joinable ends the program, so the earlier one is
  // joined first.
  if (letGo_.joinable()) letGo_.join();
  letGo_ = std::thread([spent = std::move(copies)]() mutable { const ProjectCopies gone = std::move(spent); });
}

}  // namespace fvx
