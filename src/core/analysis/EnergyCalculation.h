#pragma once
// The energy calculation of one application: from the wizard's field texts, the duty cycle and
// the efficiency curves to the hours, shaft power, hour cost and year cost of every compared
// control method, left in the shared state.
//
// Every method, no speed control too, starts from the design shaft power, the motor power at its
// load. The drive follows the system curve H = H0 (s + (1 - s) f^2), s the static share, through
// the pump (fan) curve when one is given, down to its minimum speed (core/physics); it needs
// f (s + (1 - s) f^2) of the design power at flow f when neither is given, the cube law when
// s = 0, and loses in the drive the share its efficiency curve gives at the step. The throttling
// methods and the custom controls run at full speed on their own curves: their power is the
// cube-law power divided by the curve value.
#include <array>
#include <string>

#include "core/estimate/EstimateInputs.h"
#include "core/physics/SystemTerms.h"
#include "core/state/ApplicationCode.h"
#include "core/state/EnergyResults.h"
#include "core/state/ProgramSettings.h"
#include "core/text/BoundedText.h"

namespace fvx {

struct ProjectState;

// The texts of the wizard fields the calculation reads, as typed.
struct EnergyFieldTexts {
  std::string hoursPerDay;        // A101
  std::string daysPerWeek;        // A102
  std::string weeksPerYear;       // A103
  std::string energyPrice;        // A104, hundredths of the currency per kWh
  std::string motorPower;         // A105
  std::string motorEfficiency;    // A106, %
  std::string incentiveRate;      // A108
  std::string vfdCost;            // A109
  std::string staticShare;        // A179, % of the design head that does not fall with flow
  std::string motorLoad = "100";  // A180, % of the motor power at 100 % flow
  std::string minimumSpeed;       // A181, % of full speed
  std::string shutoffHead;        // A182, % of the design head at zero flow; 0 when not given
};

// An application other than a fan or a pump reads the inputs only. A step that cannot be
// computed (a division by a curve value or efficiency of 0) ends the computation there, silently:
// what was written before keeps its new value, the rest its old one. Returns false then, and
// `EnergyResultsComplete` tells the same to later readers; `StoppedAtCurve` names the curve
// value that stopped it, if one did.
bool ComputeEnergy(ProjectState& state, const EnergyFieldTexts& fields, ApplicationCode application);

// Everything the calculation reads; equal inputs (to the bit) give equal results.
struct EnergyInputs {
  EnergyFieldTexts fields;
  ApplicationCode application = ApplicationCode::None;
  char decimal = '.', thousand = ',';
  std::array<EfficiencyCurve, 6> curves{};
  std::array<BoundedText<5>, 10> dutyCycle{};
  double powerFactor = 1.0;
};
bool operator==(const EnergyInputs& a, const EnergyInputs& b);

EnergyInputs EnergyInputsOf(const ProjectState& state, const EnergyFieldTexts& fields, ApplicationCode application);
// The numbers the fields show, the duty cycle and the curves of `inputs`: what an estimate of the
// wizard's project is computed from, beside the wizard's choices (custom controls, incentive, CO2).
EstimateInputs EstimateInputsOf(const EnergyInputs& inputs);
// The same computation over `inputs` alone, into `results`.
bool ComputeEnergy(const EnergyInputs& inputs, EnergyResults& results);
// Every member a complete computation of `application` writes, from `from` to `to`.
void CopyComputedResults(const EnergyResults& from, EnergyResults& to, ApplicationCode application);

// The real-system terms of the last computation's inputs.
SystemTerms SystemTermsOf(const EnergyResults& results);

// An hour cost rounded to whole hundredths, halves away from zero.
double RoundHourCost(long double cost);

}  // namespace fvx
