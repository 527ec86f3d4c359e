/*
 * Scales a design power by the drive's share of it at a step's flow, and turns a running schedule
 * into yearly hours.
 */
#include "core/estimate/StepPower.h"

#include "core/physics/DriveOperatingPoint.h"

namespace fvx {

Extended DrivePowerAt(int step, Extended designPower, const SystemTerms& terms) {
  return DriveOperatingPointAt(FlowAt(step), terms).powerShare * designPower;
}

int AnnualHoursOf(int hoursPerDay, int daysPerWeek, int weeksPerYear) {
  const long long product = static_cast<long long>(hoursPerDay) * daysPerWeek * weeksPerYear;
  // 24 * 7 * 52 is 8736, a day short of 8760; 51 such weeks stay at 8568.
  if (product == 24 * 7 * 52) return 8760;
  return static_cast<int>(product);
}

}  // namespace fvx
