#pragma once
// What the open project tells of its drive for a log of speed or power: the static share of its
// system curve, and the power the drive draws at 100 % flow, which a meter before it would show.
#include <optional>

#include "core/dutylog/ReadingScale.h"

namespace fvx {

class TFANFORM;
struct ProjectState;

struct ProjectDrive {
  double staticShare = 0;  // fraction of the design head
  double fullFlowKw = 0;   // motor power in kW over the motor's and the drive's efficiency
};

// From the wizard's fields as they stand.
ProjectDrive ProjectDriveOf(const TFANFORM& wizard, const ProjectState& state);
// The scale of a value of `kind`: the full scale the user gave, else (for power) the project's
// power at 100 % flow; the project's static share for speed and power.
ReadingScale ScaleOf(ReadingKind kind, std::optional<double> fullScale, const std::optional<ProjectDrive>& drive);

}  // namespace fvx
