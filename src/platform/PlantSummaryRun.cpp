#include "platform/PlantSummaryRun.h"

#include "core/state/InitializeProjectState.h"
#include "core/state/ProjectState.h"
#include "core/summary/InOrderRun.h"

namespace fvx {

PlantSummaryRun::PlantSummaryRun(const QString& storePath)
    : snapshot_(ReadSettingsSnapshot(storePath)), system_(qtSystem_), estimator_(snapshot_.values, system_) {}

Separators PlantSummaryRun::ShownSeparators() const {
  ProjectState state;
  InitializeProjectState(state, system_);
  return SeparatorsOf(state);
}

void PlantSummaryRun::Estimate(std::vector<std::string> files, unsigned threads,
                               const std::function<bool(ProjectOutcome&&)>& deliver) const {
  RunInOrder<ProjectOutcome>(
      files.size(), threads, [&](std::size_t i) { return estimator_.Estimate(files[i]); },
      [&](std::size_t i, ProjectOutcome&& outcome) {
        std::string().swap(files[i]);
        return deliver(std::move(outcome));
      });
}

}  // namespace fvx
