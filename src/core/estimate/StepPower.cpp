#include "core/estimate/StepPower.h"

#include <cmath>

#include "core/estimate/DriveOnSystemCurve.h"

namespace fvx {

Extended FlowAt(int step) { return static_cast<Extended>(10 - step) / 10; }

Extended CubeLawPowerAt(int step, double motorPower) {
  const Extended flow = FlowAt(step);
  return flow * flow * flow * motorPower;
}

Extended DrivePowerAt(int step, double motorPower, double staticSharePercent) {
  return DrivePowerShare(FlowAt(step), static_cast<Extended>(staticSharePercent) / 100) * motorPower;
}

int AnnualHoursOf(int hoursPerDay, int daysPerWeek, int weeksPerYear) {
  const long long product = static_cast<long long>(hoursPerDay) * daysPerWeek * weeksPerYear;
  if (product == 24 * 7 * 52) return 8760;
  return static_cast<int>(product);
}

Extended HourCostHundredths(Extended cost) { return std::round(cost * 100); }

}  // namespace fvx
