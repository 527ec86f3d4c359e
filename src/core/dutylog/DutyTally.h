#pragma once
// The readings of a log summed by flow step as they stream past. With times, a reading weighs
// the time to the next one, and the last the median interval; an interval longer than five
// times the median is a gap, counted neither running nor stopped. The median is known only at
// the end, so the weights are kept by interval length, which a log has few of.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace fvx {

// Step 0 is stopped, 1 ... 10 the flow steps 10 % ... 100 %.
using StepWeights = std::array<std::int64_t, 11>;

struct TallyTotals {
  StepWeights weight{};  // readings without times, milliseconds with them
  StepWeights readings{};
  std::int64_t gaps = 0;
  std::int64_t gapMs = 0;
  std::vector<std::int64_t> gapLines;  // the lines after the first gaps
  std::int64_t medianMs = 0;
};

class DutyTally {
 public:
  // The most gap lines kept.
  static constexpr std::size_t kLinesKept = 10;
  // Each reading is binned two ways (a flow in % may turn out to be a fraction of design); the
  // totals are asked for one of them.
  static constexpr int kWays = 2;
  using Steps = std::array<int, kWays>;

  // `time` is given for every reading of a log with times and for none of one without; the
  // caller has made sure times never go back.
  void Add(std::int64_t line, std::optional<std::int64_t> time, Steps steps);
  TallyTotals Totals(int way) const;

 private:
  struct Interval {
    std::array<StepWeights, kWays> readings{};
    std::vector<std::int64_t> lines;
  };
  struct Pending {
    std::int64_t time;
    Steps steps;
  };
  std::int64_t Median() const;

  std::array<StepWeights, kWays> untimed_{};
  std::map<std::int64_t, Interval> intervals_;  // by length in milliseconds
  std::optional<Pending> last_;
};

}  // namespace fvx
