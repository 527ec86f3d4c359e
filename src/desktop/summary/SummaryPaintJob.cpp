/*
 * Runs the painting work on a thread and sorts its end into an outcome.
 */
#include "desktop/summary/SummaryPaintJob.h"

namespace fvx {

SummaryPaintJob::~SummaryPaintJob() {
  Cancel();
  Wait();
}

void SummaryPaintJob::Start() {
  thread_ = std::thread([this] {
    const Progress progress = [this](int painted, int pages) {
      painted_ = painted;
      pages_ = pages;
      return !cancelled_;
    };
    const bool done = !cancelled_ && work_(progress);
    // False from the work counts as cancelled once Cancel was called, otherwise as failed.
    outcome_ = done ? Outcome::Done : cancelled_ ? Outcome::Cancelled : Outcome::Failed;
  });
}

void SummaryPaintJob::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace fvx
