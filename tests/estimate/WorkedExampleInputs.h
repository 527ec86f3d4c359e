#pragma once
// The estimate's inputs that the tests of the estimate alone start from.
#include "core/estimate/Estimate.h"

namespace fvx {

// The worked example (tests/data/estimate_worked_example.BFV) as its wizard shows it.
inline EstimateInputs WorkedExample() {
  EstimateInputs in;
  in.application = ApplicationCode::Fan;
  in.hoursPerDay = 24;
  in.daysPerWeek = 7;
  in.weeksPerYear = 52;
  in.dutyCycle = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
  in.energyPrice = 10;
  in.motorPower = 150;
  in.motorEfficiency = 95;
  in.vfdCost = 12000;
  in.powerFactor = 0.7457;
  in.curves[CurveVFDE].fill(static_cast<double>(0.97f));
  in.curves[CurveDE] = {1, 0.7683f, 0.5725f, 0.4098f, 0.2789f, 0.1767f, 0.1012f, 0.049f, 0.0179f, 0.0033f};
  in.curves[CurveIVE] = {1, 0.81f, 0.64f, 0.49f, 0.36f, 0.25f, 0.16f, 0.091f, 0.04f, 0.0104f};
  in.curves[CurveVAE] = in.curves[CurveDE];
  in.curves[CurveC1E].fill(1);
  in.curves[CurveC2E].fill(1);
  in.carbonFactor = static_cast<double>(0.705f);
  return in;
}

}  // namespace fvx
