#pragma once
// The arithmetic of one flow step, shared by every computation of the figures. Intermediate
// results carry extended precision; only what is kept is a double. The short steps are in line, as
// an extended value handed to a call goes through memory.
#include <cmath>

#include "core/physics/SystemTerms.h"

namespace fvx {

using Extended = long double;

// The flow at step 0 (100 %) ... 9 (10 %), as a fraction of full flow.
inline Extended FlowAt(int step) { return static_cast<Extended>(10 - step) / 10; }

// The shaft power a throttling method or custom control would need at `step` if its curve were 1:
// the cube law of the design shaft power (the motor power at its load, core/physics). Its own
// power is this divided by its curve value.
inline Extended CubeLawPowerAt(int step, Extended designPower) {
  const Extended flow = FlowAt(step);
  return flow * flow * flow * designPower;
}

// The power the drive takes at `step`. The drive follows the system curve H = H0 (s + (1 - s) f^2),
// s the static share, through the pump (fan) curve when one is given and down to its minimum
// speed (core/physics): at constant pump (fan) efficiency it needs f (s + (1 - s) f^2) of the
// design power at flow f, the cube law when s = 0. With the terms at their defaults every
// operation added to the cube law is exact (0 + x, 1 * x, x / 1, and f (f f) is (f f) f), so the
// figures are the cube law's to the bit.
Extended DrivePowerAt(int step, Extended designPower, const SystemTerms& terms);

// A whole week of whole days stands for the 365 days of a year.
int AnnualHoursOf(int hoursPerDay, int daysPerWeek, int weeksPerYear);

// The nearest whole number, halves away from zero, as std::round gives it. The library's call is
// slow, and a conversion to a whole number reloads the control word twice; here, from 2^63 on
// every extended value is whole, and below it adding 2^63 leaves a spacing of one, so the sum is
// rounded to the nearest whole number (a half to the even one) and the rest it leaves is exact:
// only a half rounded down needs one more.
inline Extended RoundHalfAway(Extended value) {
  constexpr Extended kWholeFrom = 9223372036854775808.0L;  // 2^63
  const Extended magnitude = std::fabs(value);
  // Whole already (a zero keeps its sign), infinite or not a number.
  if (!(magnitude < kWholeFrom) || value == 0) return value;
  const Extended nearest = (magnitude + kWholeFrom) - kWholeFrom;
  const Extended rounded = magnitude - nearest == 0.5L ? nearest + 1 : nearest;
  // -0.4 rounds to -0, as the library's does. A comparison, not the sign bit: reading that waits
  // for every pending step of the extended unit.
  return value < 0 ? -rounded : rounded;
}

// An hour cost in hundredths, halves away from zero; not finite when the cost is too large.
inline Extended HourCostHundredths(Extended cost) { return RoundHalfAway(cost * 100); }

}  // namespace fvx
