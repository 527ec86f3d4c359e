#include "core/dutylog/DutyTally.h"

#include <algorithm>

namespace fvx {
namespace {

std::int64_t Sum(const StepWeights& weights) {
  std::int64_t sum = 0;
  for (const std::int64_t w : weights) sum += w;
  return sum;
}

}  // namespace

void DutyTally::Add(std::int64_t line, std::optional<std::int64_t> time, Steps steps) {
  if (!time) {
    for (int way = 0; way < kWays; ++way) ++untimed_[way][static_cast<std::size_t>(steps[way])];
    return;
  }
  if (last_) {
    Interval& interval = intervals_[*time - last_->time];
    for (int way = 0; way < kWays; ++way) ++interval.readings[way][static_cast<std::size_t>(last_->steps[way])];
    if (interval.lines.size() < kLinesKept) interval.lines.push_back(line);
  }
  last_ = Pending{*time, steps};
}

// The lower median of the intervals, each counted once. Readings logged at the same instant (two
// meters on one line each) have no interval between them: were they the median, every interval
// would be a gap.
std::int64_t DutyTally::Median() const {
  std::int64_t count = 0;
  for (const auto& [length, interval] : intervals_) count += length > 0 ? Sum(interval.readings[0]) : 0;
  std::int64_t seen = 0;
  for (const auto& [length, interval] : intervals_) {
    if (length == 0) continue;
    seen += Sum(interval.readings[0]);
    if (2 * seen >= count) return length;
  }
  return 0;
}

TallyTotals DutyTally::Totals(int way) const {
  TallyTotals totals;
  if (!last_) {
    totals.weight = totals.readings = untimed_[way];
    return totals;
  }
  totals.medianMs = Median();
  const std::int64_t longest = 5 * totals.medianMs;
  for (const auto& [length, interval] : intervals_) {
    const StepWeights& readings = interval.readings[way];
    const bool gap = length > longest;
    for (std::size_t step = 0; step < readings.size(); ++step) {
      totals.readings[step] += readings[step];
      if (!gap) totals.weight[step] += readings[step] * length;
    }
    if (gap) {
      totals.gaps += Sum(readings);
      totals.gapMs += Sum(readings) * length;
      totals.gapLines.insert(totals.gapLines.end(), interval.lines.begin(), interval.lines.end());
    }
  }
  // The last reading stands for a usual interval: nothing follows it to say how long it lasted.
  const auto lastStep = static_cast<std::size_t>(last_->steps[way]);
  ++totals.readings[lastStep];
  totals.weight[lastStep] += intervals_.empty() ? 1 : totals.medianMs;
  std::sort(totals.gapLines.begin(), totals.gapLines.end());
  if (totals.gapLines.size() > kLinesKept) totals.gapLines.resize(kLinesKept);
  return totals;
}

}  // namespace fvx
