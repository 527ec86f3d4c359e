#pragma once
// The plant summary's pages painted on a thread of their own, so that the window answers while
// a large summary is saved or printed: the window reads how far the painting got and may stop it
// between two pages.
#include <atomic>
#include <functional>
#include <thread>

namespace fvx {

class SummaryPaintJob {
 public:
  // Told the pages painted so far and their number; answers false to stop.
  using Progress = std::function<bool(int painted, int pages)>;
  // Paints, telling `progress` before each page; true when every page was painted and kept.
  using Work = std::function<bool(const Progress& progress)>;

  enum class Outcome { Running, Done, Cancelled, Failed };

  explicit SummaryPaintJob(Work work) : work_(std::move(work)) {}
  // Stops the painting and waits for it.
  ~SummaryPaintJob();
  SummaryPaintJob(const SummaryPaintJob&) = delete;
  SummaryPaintJob& operator=(const SummaryPaintJob&) = delete;

  void Start();
  // The painting stops before its next page; a job stopped before it starts paints nothing.
  void Cancel() { cancelled_ = true; }
  void Wait();
  // Done once every page was painted and kept, even when Cancel came after the last.
  Outcome Result() const { return outcome_; }
  int Painted() const { return painted_; }
  int Pages() const { return pages_; }

 private:
  Work work_;
  std::thread thread_;
  std::atomic<bool> cancelled_{false};
  std::atomic<Outcome> outcome_{Outcome::Running};
  std::atomic<int> painted_{0}, pages_{0};
};

}  // namespace fvx
