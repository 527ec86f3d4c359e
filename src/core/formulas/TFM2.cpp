/*
 * Supplies the metric variant of the calculator: the constructor hands the base class the metric
 * text table and sets starting values for a 50 Hz supply, and each formula override forwards to
 * its function in the metric namespace. No arithmetic is done here.
 */
#include "core/formulas/TFM2.h"

#include "core/formulas/MetricFormulas.h"
#include "core/formulas/TFM2Texts.h"

namespace fvx {

TFM2::TFM2(const ProjectState& state, const Platform& platform) : FormulaCalculator(state, platform, TFM2Texts()) {
  // A 50 Hz supply and its motors.
  SPEED1.value = 1500;
  SPEED2.value = 1500;
  FREQ.value = 50;
  SYNCSPEED.value = 1500;
  // 42 below the synchronous 1500, a slip of 2.8 %.
  FULLSPEED.value = 1458;
  VOLT5.value = 400;
  HP5.value = 90;
  // Comes last so that it runs with the values set above.
  Update_Fields();
}

double TFM2::FanPower(double flow, double pressure, int unit, double efficiency) const {
  // The cast checks nothing, so `unit` must already be the number of a PressureUnit.
  return metric::FanPower(flow, pressure, static_cast<metric::PressureUnit>(unit), efficiency);
}

double TFM2::PumpPower(double flow, double pressure, int unit, double gravity, double efficiency) const {
  return metric::PumpPower(flow, pressure, static_cast<metric::PressureUnit>(unit), gravity, efficiency);
}

double TFM2::RotatingPower(double torque, double speed) const { return metric::RotatingPower(torque, speed); }

double TFM2::LinearPower(double force, double velocity) const { return metric::LinearPower(force, velocity); }

double TFM2::TorqueFromPower(double power, double speed) const { return metric::TorqueFromPower(power, speed); }

double TFM2::TorqueFromForce(double force, double radius) const { return metric::TorqueFromForce(force, radius); }

double TFM2::AccelerationTorque(double fullLoad, double breakdown, double lockedRotor) const {
  return metric::AccelerationTorque(fullLoad, breakdown, lockedRotor);
}

}  // namespace fvx
