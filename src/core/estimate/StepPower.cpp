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

// The library's rounding of an extended value is a slow call; below 2^62 a conversion to a whole
// number truncates exactly and the rest it leaves is exact, so a half is told apart exactly.
Extended RoundHalfAway(Extended value) {
  constexpr Extended kExactBelow = 4611686018427387904.0L;  // 2^62
  if (!(value > -kExactBelow && value < kExactBelow)) return std::round(value);
  const auto whole = static_cast<long long>(value);
  const Extended rest = value - static_cast<Extended>(whole);
  if (rest >= 0.5L) return static_cast<Extended>(whole + 1);
  if (rest <= -0.5L) return static_cast<Extended>(whole - 1);
  return std::copysign(static_cast<Extended>(whole), value);  // -0.4 rounds to -0, as the library's does
}

Extended HourCostHundredths(Extended cost) { return RoundHalfAway(cost * 100); }

}  // namespace fvx
