/*
 * Turns a scale into ten limits in the log's own unit, so each reading is placed by comparison
 * alone and the drive's model is never inverted per reading.
 */
#include "core/dutylog/ReadingScale.h"

#include <algorithm>

#include "core/estimate/DriveOnSystemCurve.h"

namespace fvx {
namespace {

// The value the log shows at `percent` % of design flow.
long double LoggedAt(const ReadingScale& scale, long double percent, bool fraction) {
  const long double flow = percent / 100;
  switch (scale.kind) {
    case ReadingKind::FlowPercent: return fraction ? flow : percent;
    case ReadingKind::FlowUnit: return flow * scale.fullScale;
    case ReadingKind::SpeedHz: return DriveSpeedShare(flow, scale.staticShare) * scale.fullScale;
    case ReadingKind::PowerKw: return DrivePowerShare(flow, scale.staticShare) * scale.fullScale;
  }
  return percent;
}

}  // namespace

int StepBorders::StepOf(double value) const {
  if (value <= stoppedAtOrBelow) return 0;
  // upper_bound counts the borders at or below the value, so a reading on a border takes the
  // higher step: 15 % gives step 2, 14.9 % step 1. The borders must ascend.
  return 1 + static_cast<int>(std::upper_bound(borders.begin(), borders.end(), value) - borders.begin());
}

StepBorders BordersOf(const ReadingScale& scale, bool fraction) {
  StepBorders steps;
  // With a static share this is not 0 for speed: a share of 0.25 at 50 Hz gives 25 Hz.
  steps.stoppedAtOrBelow = static_cast<double>(LoggedAt(scale, 0, fraction));
  for (int j = 0; j < 9; ++j) {
    steps.borders[static_cast<std::size_t>(j)] = static_cast<double>(LoggedAt(scale, 15.0L + 10 * j, fraction));
  }
  return steps;
}

}  // namespace fvx
