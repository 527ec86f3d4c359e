/*
 * Fills a ProjectState with the worked example's curves, duty cycle and factors, and gives the
 * matching texts for the energy fields. UseWorkedExample puts the curves in effect first, so a
 * caller needs only that one call. Curves and duty each hold ten values, one for each flow step;
 * the duty adds up to 100.
 */
#pragma once
// The typical fan project: 24 h, 7 days, 52 weeks, 10 cents, 150 HP at 95 %, VFD 12000,
// duty 1, 2, 9, 17, 24, 17, 13, 11, 6, 0 % and the default efficiency curves.
#include "core/analysis/EnergyInputs.h"
#include "core/state/ProjectState.h"

namespace fvx::test {

inline void UseDefaultCurves(ProjectState& state) {
  state.EfficiencyCurves[CurveVFDE] = {0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97, 0.97};
  state.EfficiencyCurves[CurveDE] = {1.000, 0.7683, 0.5725, 0.4098, 0.2789, 0.1767, 0.1012, 0.049, 0.0179, 0.0033};
  state.EfficiencyCurves[CurveIVE] = {1.000, 0.81, 0.64, 0.49, 0.36, 0.25, 0.16, 0.091, 0.04, 0.0104};
  // Copies the values set two lines above, so it must stay after them.
  state.EfficiencyCurves[CurveVAE] = state.EfficiencyCurves[CurveDE];
  state.EfficiencyCurves[CurveC1E].fill(1.0);
  state.EfficiencyCurves[CurveC2E].fill(1.0);
}

inline void UseWorkedExample(ProjectState& state) {
  UseDefaultCurves(state);
  state.PowerUnitsKW = false;
  state.PowerFactor = 0.7457;
  state.ApplicationCode = ApplicationCode::Fan;
  const char* duty[10] = {"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"};
  for (int k = 0; k < 10; ++k) state.DutyCycleText[k] = duty[k];
  state.CarbonFactorCoal = 0.705;
  state.CarbonFactorGas = 0.419;
  state.CarbonFactorOil = 0.55;
  state.CarbonFactorCustom = 1.0;
}

inline EnergyFieldTexts WorkedExampleFields() {
  // The texts are matched to the struct's members by position alone.
  return {"24", "7", "52", "10.00", "150.0", "95.0", "0", "12000", "0", "100", "0", "0"};
}

}  // namespace fvx::test
