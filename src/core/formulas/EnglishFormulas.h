#pragma once
// Motor power and torque of fans, pumps and moving loads in English units (horsepower, Ft.Lbs).
// Each function is the plain formula: a zero divisor gives an infinite or undefined result,
// which the calculator shows as its error text.

namespace fvx::english {

// The order of the fan pressure unit list: "PSFt", "PSI", "in. wg.".
enum class FanPressureUnit { PoundsPerSquareFoot, PoundsPerSquareInch, InchesWaterGauge };
// The order of the pump pressure unit list: "Water Head in feet", "PSI".
enum class PumpPressureUnit { FeetOfHead, PoundsPerSquareInch };

double FanPower(double cfm, double pressure, FanPressureUnit unit, double efficiency);
double PumpPower(double gpm, double pressure, PumpPressureUnit unit, double specificGravity, double efficiency);
double RotatingPower(double torqueLbFt, double rpm);
double LinearPower(double forceLbs, double feetPerMinute);
double TorqueFromPower(double horsePower, double rpm);
double TorqueFromForce(double forceLbs, double radiusFeet);
double AccelerationTorque(double fullLoad, double breakdown, double lockedRotor);

}  // namespace fvx::english
