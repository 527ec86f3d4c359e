#pragma once
// Where the pump (fan) runs when a drive gives it a flow: the speed the system curve asks for,
// how far that is from its best-efficiency flow, what the drive's minimum speed changes, and the
// share of the design shaft power it needs.
//
// The system curve is H = H0 (s + (1 - s) q^2). A pump curve through the design point with a
// shut-off head k (of the design head) meets it at the speed n(q) = sqrt((s + (k - s) q^2) / k);
// the pump then passes x = q / n of its best-efficiency flow at that speed, where its efficiency
// is e = 2x - x^2 of its best. With no curve given the pump keeps its best efficiency at the
// speed n = q. A flow below the one the minimum speed gives is run at the minimum speed, the
// rest returned by a bypass, so it costs the power of that flow.
#include <array>

#include "core/physics/SystemTerms.h"

namespace fvx {

struct DriveOperatingPoint {
  long double flow = 0;                 // the flow the pump passes, at least the minimum-speed flow
  long double speed = 0;                // share of full speed
  long double bestEfficiencyShare = 1;  // x: the flow as a share of the best-efficiency flow at that speed
  long double relativeEfficiency = 1;   // e: the efficiency as a share of the best
  long double powerShare = 0;           // the shaft power as a share of the design shaft power
  bool atMinimumSpeed = false;          // the asked flow is below the minimum-speed flow
};

// The design shaft power the cube law of every method starts from: the motor power at its load.
long double DesignShaftPower(long double motorPower, const SystemTerms& terms);
// n(q): the speed at which the pump gives the flow `flow` on the system curve.
long double SpeedOnSystemCurve(long double flow, const SystemTerms& terms);
// The flow at the minimum speed; 0 when the system curve alone keeps the pump above it.
long double MinimumSpeedFlow(const SystemTerms& terms);
// The drive's operating point at the asked flow `flow` (1 is 100 %).
DriveOperatingPoint DriveOperatingPointAt(long double flow, const SystemTerms& terms);
// The operating points of the ten flow steps, 100 % flow first.
std::array<DriveOperatingPoint, 10> DriveOperatingPoints(const SystemTerms& terms);

}  // namespace fvx
