#pragma once
// What the wizard's estimate is computed from: the texts of the fields it reads, as typed, with
// the separators, the curves, the duty cycle and the power factor in effect; and the numbers they
// show, which the estimate takes.
#include <array>
#include <string>

#include "core/estimate/EstimateInputs.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProgramSettings.h"
#include "core/text/BoundedText.h"

namespace fvx {

struct ProjectState;

// The texts of the wizard fields the estimate reads, as typed.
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

struct EnergyInputs {
  EnergyFieldTexts fields;
  ApplicationCode application = ApplicationCode::None;
  char decimal = '.', thousand = ',';
  std::array<EfficiencyCurve, 6> curves{};
  std::array<BoundedText<5>, 10> dutyCycle{};
  double powerFactor = 1.0;
};

EnergyInputs EnergyInputsOf(const ProjectState& state, const EnergyFieldTexts& fields, ApplicationCode application);
// The numbers the fields show, the duty cycle and the curves of `inputs`, each text read as the
// field reads it back (a duty share as a whole number): what an estimate of the wizard's project
// is computed from, beside the wizard's choices (custom controls, incentive, CO2, installed
// control, life).
EstimateInputs EstimateInputsOf(const EnergyInputs& inputs);

}  // namespace fvx
