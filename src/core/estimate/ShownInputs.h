#pragma once
// What an estimate of a project is computed from: its values as the wizard's fields show them
// (each at the decimals of its field, halves away from zero), its curves and CO2 factors as held.
#include "core/document/Project.h"
#include "core/estimate/EstimateInputs.h"

namespace fvx {

// The decimals the wizard's fields show the values with, from the step of each field's parameter.
struct FieldDecimals {
  int hours = 0;  // hours a day, days a week, weeks a year, the duty cycle
  int energyPrice = 2;
  int motorPower = 1;
  int motorEfficiency = 1;
  int incentiveRate = 0;
  int vfdCost = 0;
  int staticShare = 0;
  int realSystemTerms = 0;  // motor load, minimum speed, shut-off head
  int lifeRates = 1;        // the discount rate and the energy price's rise
};
inline constexpr FieldDecimals kFieldDecimals{};

// `value` as a field with `decimals` decimals shows it, read back as a number.
double ShownValue(float value, int decimals);

// `driveCurve` is the drive's efficiency curve of the settings: the project keeps the value at
// full flow, the curve the shape below it.
EstimateInputs ShownInputsOf(const Project& project, const EfficiencyCurve& driveCurve);

}  // namespace fvx
