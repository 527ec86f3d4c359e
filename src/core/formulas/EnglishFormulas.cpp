#include "core/formulas/EnglishFormulas.h"

namespace fvx::english {
namespace {

// Work per minute of one horsepower in the unit of flow times pressure.
double FanConstant(FanPressureUnit unit) {
  switch (unit) {
    case FanPressureUnit::PoundsPerSquareInch: return 229;
    case FanPressureUnit::InchesWaterGauge: return 6356;
    case FanPressureUnit::PoundsPerSquareFoot: break;
  }
  return 33000;
}

double PumpConstant(PumpPressureUnit unit) { return unit == PumpPressureUnit::PoundsPerSquareInch ? 1713 : 3960; }

}  // namespace

double FanPower(double cfm, double pressure, FanPressureUnit unit, double efficiency) {
  return cfm * pressure / (efficiency * FanConstant(unit));
}

double PumpPower(double gpm, double pressure, PumpPressureUnit unit, double specificGravity, double efficiency) {
  return gpm * pressure * specificGravity / (efficiency * PumpConstant(unit));
}

double RotatingPower(double torqueLbFt, double rpm) { return torqueLbFt * rpm / 5252; }

double LinearPower(double forceLbs, double feetPerMinute) { return forceLbs * feetPerMinute / 33000; }

double TorqueFromPower(double horsePower, double rpm) { return horsePower * 5252 / rpm; }

double TorqueFromForce(double forceLbs, double radiusFeet) { return radiusFeet * forceLbs; }

// The breakdown torque counts twice: once in the mean with full load, once on its own.
double AccelerationTorque(double fullLoad, double breakdown, double lockedRotor) {
  return ((fullLoad + breakdown) / 2 + breakdown + lockedRotor) / 3;
}

}  // namespace fvx::english
