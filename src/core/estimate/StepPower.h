#pragma once
// The arithmetic of one flow step, shared by every computation of the figures. Intermediate
// results carry extended precision; only what is kept is a double.
namespace fvx {

using Extended = long double;

// The flow at step 0 (100 %) ... 9 (10 %), as a fraction of full flow.
Extended FlowAt(int step);

// The shaft power a throttling method or custom control would need at `step` if its curve were 1:
// the cube law. Its own power is this divided by its curve value.
Extended CubeLawPowerAt(int step, double motorPower);

// The power the drive takes at `step`, on the system curve of its static share (DrivePowerShare).
// Every term the drive's figures gain goes here, so the estimate and the wizard's calculation
// agree on it.
Extended DrivePowerAt(int step, double motorPower, double staticSharePercent);

// A whole week of whole days stands for the 365 days of a year.
int AnnualHoursOf(int hoursPerDay, int daysPerWeek, int weeksPerYear);

// The nearest whole number, halves away from zero, as std::round gives it.
Extended RoundHalfAway(Extended value);
// An hour cost in hundredths, halves away from zero; not finite when the cost is too large.
Extended HourCostHundredths(Extended cost);

}  // namespace fvx
