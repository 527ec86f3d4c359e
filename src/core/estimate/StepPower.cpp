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

Extended HourCostHundredths(Extended cost) { return std::round(cost * 100); }

}  // namespace fvx
