/*
 * Turns the wizard's fields and the project's curves into the drive figures a log is read against,
 * then merges them with the user's own full scale into a ReadingScale.
 */
#include "core/dutylog/ProjectDrive.h"

#include "core/analysis/TFANFORM.h"
#include "core/format/NumberFormat.h"
#include "core/state/ProjectState.h"

namespace fvx {

ProjectDrive ProjectDriveOf(const TFANFORM& wizard, const ProjectState& state) {
  const double motor = ParseLocalNumber(state, wizard.A105.text) * state.PowerFactor;
  const double losses = ParseLocalNumber(state, wizard.A106.text) / 100 * state.EfficiencyCurves[CurveVFDE][0];
  // Motor and drive efficiency multiply: 75 kW at 95 % and 0.96 draws 75 / 0.912, about 82.2 kW. A
  // product of 0 gives 0 instead of a division.
  return {ParseLocalNumber(state, wizard.A179.text) / 100, losses > 0 ? motor / losses : 0};
}

ReadingScale ScaleOf(ReadingKind kind, std::optional<double> fullScale, const std::optional<ProjectDrive>& drive) {
  ReadingScale scale;
  scale.kind = kind;
  const bool onCurve = kind == ReadingKind::SpeedHz || kind == ReadingKind::PowerKw;
  if (drive && onCurve) scale.staticShare = drive->staticShare;
  if (fullScale) {
    // The user's value wins even when it is 0.
    scale.fullScale = *fullScale;
  } else if (drive && kind == ReadingKind::PowerKw) {
    scale.fullScale = drive->fullFlowKw;
  }
  return scale;
}

}  // namespace fvx
