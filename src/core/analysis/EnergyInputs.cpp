/*
 * Gathers the field texts and the project's settings into one value, then turns that value into
 * numbers. The first step parses nothing, so gathered inputs can be compared as typed; the second
 * reads nothing but the gathered value, with the separators stored in it.
 */
#include "core/analysis/EnergyInputs.h"

#include "core/format/NumberFormat.h"
#include "core/state/ProjectState.h"

namespace fvx {

EnergyInputs EnergyInputsOf(const ProjectState& state, const EnergyFieldTexts& fields, ApplicationCode application) {
  // The values are matched to the members of EnergyInputs by position, so both orders must change
  // together. The two separators are neighbours of the same type, and swapping them would still
  // compile while changing how each number is read.
  return {
      fields,           application, state.DecimalChar, state.ThousandChar, state.EfficiencyCurves, state.DutyCycleText,
      state.PowerFactor};
}

EstimateInputs EstimateInputsOf(const EnergyInputs& in) {
  const Separators separators{in.decimal, in.thousand};
  const EnergyFieldTexts& fields = in.fields;
  EstimateInputs shown;
  shown.application = in.application;
  shown.hoursPerDay = ParseLocalInteger(separators, fields.hoursPerDay);
  shown.daysPerWeek = ParseLocalInteger(separators, fields.daysPerWeek);
  shown.weeksPerYear = ParseLocalInteger(separators, fields.weeksPerYear);
  for (int k = 0; k < 10; ++k) shown.dutyCycle[k] = ParseLocalInteger(separators, in.dutyCycle[k].str());
  shown.energyPrice = ParseLocalNumber(separators, fields.energyPrice);
  shown.motorPower = ParseLocalNumber(separators, fields.motorPower);
  shown.motorEfficiency = ParseLocalNumber(separators, fields.motorEfficiency);
  shown.incentiveRate = ParseLocalNumber(separators, fields.incentiveRate);
  shown.vfdCost = ParseLocalNumber(separators, fields.vfdCost);
  shown.staticShare = ParseLocalNumber(separators, fields.staticShare);
  shown.motorLoad = ParseLocalNumber(separators, fields.motorLoad);
  shown.minimumSpeed = ParseLocalNumber(separators, fields.minimumSpeed);
  shown.shutoffHead = ParseLocalNumber(separators, fields.shutoffHead);
  shown.powerFactor = in.powerFactor;
  shown.curves = in.curves;
  return shown;
}

}  // namespace fvx
