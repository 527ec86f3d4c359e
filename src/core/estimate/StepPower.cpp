#include "core/estimate/StepPower.h"

#include <cmath>

#include "core/physics/DriveOperatingPoint.h"

namespace fvx {

Extended FlowAt(int step) { return static_cast<Extended>(10 - step) / 10; }

Extended CubeLawPowerAt(int step, Extended designPower) {
  const Extended flow = FlowAt(step);
  return flow * flow * flow * designPower;
}

Extended DrivePowerAt(int step, Extended designPower, const SystemTerms& terms) {
  return DriveOperatingPointAt(FlowAt(step), terms).powerShare * designPower;
}

int AnnualHoursOf(int hoursPerDay, int daysPerWeek, int weeksPerYear) {
  const long long product = static_cast<long long>(hoursPerDay) * daysPerWeek * weeksPerYear;
  if (product == 24 * 7 * 52) return 8760;
  return static_cast<int>(product);
}

// The library's rounding of an extended value is a slow call, and a conversion to a whole number
// reloads the control word twice. From 2^63 on every extended value is whole; below it, adding
// 2^63 leaves a spacing of one, so the sum is rounded to the nearest whole number (a half to the
// even one) and the rest it leaves is exact: only a half rounded down needs one more.
Extended RoundHalfAway(Extended value) {
  constexpr Extended kWholeFrom = 9223372036854775808.0L;  // 2^63
  const Extended magnitude = std::fabs(value);
  if (!(magnitude < kWholeFrom)) return value;  // whole already, infinite or not a number
  const Extended nearest = (magnitude + kWholeFrom) - kWholeFrom;
  const Extended rounded = magnitude - nearest == 0.5L ? nearest + 1 : nearest;
  return std::signbit(value) ? -rounded : rounded;  // -0.4 rounds to -0, as the library's does
}

Extended HourCostHundredths(Extended cost) { return RoundHalfAway(cost * 100); }

}  // namespace fvx
