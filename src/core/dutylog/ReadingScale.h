#pragma once
// What a logged value means and how it becomes a flow step: a flow in % of design (or as a
// fraction of it), a flow in a unit with its full-scale value, the drive's speed in Hz with the
// motor's nominal frequency, or its power in kW with the power at 100 % flow. Speed and power go
// through the drive's model on the system curve, inverted at the borders between the steps.
#include <array>
#include <optional>

namespace fvx {

enum class ReadingKind { FlowPercent, FlowUnit, SpeedHz, PowerKw };

struct ReadingScale {
  ReadingKind kind = ReadingKind::FlowPercent;
  double fullScale = 0;    // the unit's full scale, the nominal Hz or the kW at 100 % flow
  double staticShare = 0;  // of the system curve, as a fraction; 0 without a project
};

// A flow q (in %) belongs to step round-half-up(q / 10), clamped to 1 ... 10; q <= 0 is stopped.
// The borders are the values at which q reaches 15, 25, ... 95 %, in the log's own unit.
struct StepBorders {
  double stoppedAtOrBelow = 0;
  std::array<double, 9> borders{};
  // 0 for stopped, else the step 1 (10 %) ... 10 (100 %).
  int StepOf(double value) const;
};

// The borders of a value of `scale`; a flow in % read as a fraction of design when `fraction`.
StepBorders BordersOf(const ReadingScale& scale, bool fraction = false);

}  // namespace fvx
