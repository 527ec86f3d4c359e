#pragma once
// Everything an estimate is computed from, as the wizard shows it: the operation, motor and drive
// figures at the decimals of their fields, the duty cycle in whole percent, the curves in effect.
#include <array>
#include <optional>

#include "core/state/ApplicationCode.h"
#include "core/state/ProgramSettings.h"

namespace fvx {

// The money over the drive's life as the project gives it.
struct LifeInputs {
  int years = 0;            // 0 when not given
  double discountRate = 0;  // % a year
  double priceRise = 0;     // % a year the energy price rises by
  bool operator==(const LifeInputs&) const = default;
};

struct EstimateInputs {
  ApplicationCode application = ApplicationCode::None;
  int hoursPerDay = 0;
  int daysPerWeek = 0;
  int weeksPerYear = 0;
  std::array<int, 10> dutyCycle{};  // % of the hours at 100 % ... 10 % flow
  double energyPrice = 0;           // hundredths of the currency per kWh
  double motorPower = 0;            // in kW or HP
  double motorEfficiency = 0;       // %
  double incentiveRate = 0;         // currency per unit of motor power
  double vfdCost = 0;
  double staticShare = 0;   // % of the design head (fan: pressure) that does not fall with flow
  double motorLoad = 100;   // % of the motor power the shaft takes at 100 % flow
  double minimumSpeed = 0;  // % of full speed the drive runs at least
  double shutoffHead = 0;   // % of the design head (fan: pressure) at zero flow; 0 when not given
  double powerFactor = 1;   // kW per unit of motor power
  // The curves in effect, by `CurveIndex`; element 0 of the drive's is its efficiency.
  std::array<EfficiencyCurve, 6> curves{};
  bool custom1Compared = false;
  bool custom2Compared = false;
  bool yearlyIncentive = false;  // else once, on the drive's cost
  // CO2 per kWh of the source chosen; none when no source is chosen.
  std::optional<double> carbonFactor;
  // The control the customer runs now, as the project file numbers it: 0 when not given.
  int installedControl = 0;
  LifeInputs life;
};

}  // namespace fvx
