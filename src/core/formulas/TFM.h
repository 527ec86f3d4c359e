/*
 * Declares the calculator variant that overrides the base class's seven power and torque formulas.
 * All of them are const, so they can only return a result and leave storing or showing it to their
 * caller. The state and platform references go to the FormulaCalculator constructor.
 */
#pragma once
// The formula calculator in English units: horsepower, Ft.Lbs, CFM, GPM.
#include "core/formulas/FormulaCalculator.h"

namespace fvx {

class TFM : public FormulaCalculator {
 public:
  TFM(const ProjectState& state, const Platform& platform);

 protected:
  double FanPower(double flow, double pressure, int unit, double efficiency) const override;
  double PumpPower(double flow, double pressure, int unit, double gravity, double efficiency) const override;
  double RotatingPower(double torque, double speed) const override;
  double LinearPower(double force, double velocity) const override;
  double TorqueFromPower(double power, double speed) const override;
  double TorqueFromForce(double force, double radius) const override;
  double AccelerationTorque(double fullLoad, double breakdown, double lockedRotor) const override;
};

}  // namespace fvx
