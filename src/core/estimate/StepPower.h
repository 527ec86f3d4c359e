#pragma once
// The arithmetic of one flow step, shared by every computation of the figures. Intermediate
// results carry extended precision; only what is kept is a double.
#include "core/physics/SystemTerms.h"

namespace fvx {

using Extended = long double;

// The flow at step 0 (100 %) ... 9 (10 %), as a fraction of full flow.
Extended FlowAt(int step);

// The shaft power a throttling method or custom control would need at `step` if its curve were 1:
// the cube law of the design shaft power (the motor power at its load, core/physics). Its own
// power is this divided by its curve value.
Extended CubeLawPowerAt(int step, Extended designPower);

// The power the drive takes at `step`. The drive follows the system curve H = H0 (s + (1 - s) f^2),
// s the static share, through the pump (fan) curve when one is given and down to its minimum
// speed (core/physics): at constant pump (fan) efficiency it needs f (s + (1 - s) f^2) of the
// design power at flow f, the cube law when s = 0. With the terms at their defaults every
// operation added to the cube law is exact (0 + x, 1 * x, x / 1, and f (f f) is (f f) f), so the
// figures are the cube law's to the bit.
Extended DrivePowerAt(int step, Extended designPower, const SystemTerms& terms);

// A whole week of whole days stands for the 365 days of a year.
int AnnualHoursOf(int hoursPerDay, int daysPerWeek, int weeksPerYear);

// The nearest whole number, halves away from zero, as std::round gives it.
Extended RoundHalfAway(Extended value);
// An hour cost in hundredths, halves away from zero; not finite when the cost is too large.
Extended HourCostHundredths(Extended cost);

}  // namespace fvx
