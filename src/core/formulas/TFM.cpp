/*
 * Supplies the calculator's unit-dependent formulas by forwarding them to the English functions,
 * with its own texts. The numbers go through unconverted, so the units named in those texts must
 * be the ones the functions expect.
 */
#include "core/formulas/TFM.h"

#include "core/formulas/EnglishFormulas.h"
#include "core/formulas/TFMTexts.h"

namespace fvx {

TFM::TFM(const ProjectState& state, const Platform& platform) : FormulaCalculator(state, platform, TFMTexts()) {}

double TFM::FanPower(double flow, double pressure, int unit, double efficiency) const {
  // The list position becomes the enum value directly, so the lines of the fan unit text must
  // follow the order of FanPressureUnit.
  return english::FanPower(flow, pressure, static_cast<english::FanPressureUnit>(unit), efficiency);
}

double TFM::PumpPower(double flow, double pressure, int unit, double gravity, double efficiency) const {
  // The pump has an enum of its own; the same position can mean another unit than for the fan.
  return english::PumpPower(flow, pressure, static_cast<english::PumpPressureUnit>(unit), gravity, efficiency);
}

double TFM::RotatingPower(double torque, double speed) const { return english::RotatingPower(torque, speed); }

double TFM::LinearPower(double force, double velocity) const { return english::LinearPower(force, velocity); }

double TFM::TorqueFromPower(double power, double speed) const { return english::TorqueFromPower(power, speed); }

double TFM::TorqueFromForce(double force, double radius) const { return english::TorqueFromForce(force, radius); }

double TFM::AccelerationTorque(double fullLoad, double breakdown, double lockedRotor) const {
  return english::AccelerationTorque(fullLoad, breakdown, lockedRotor);
}

}  // namespace fvx
