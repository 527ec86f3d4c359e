#pragma once
// The same formulas in metric units (kW, Nm): the inputs are converted to English units, the
// English formula applied and its result converted back.

namespace fvx::metric {

// The order of both metric pressure unit lists: "cm wg", "Pa", "kPa", "mBar".
enum class PressureUnit { CentimetresWaterGauge, Pascal, Kilopascal, Millibar };

double FanPower(double cubicMetresPerMinute, double pressure, PressureUnit unit, double efficiency);
double PumpPower(double cubicMetresPerMinute, double head, PressureUnit unit, double specificGravity,
                 double efficiency);
double RotatingPower(double torqueNm, double rpm);
double LinearPower(double forceNewton, double metresPerMinute);
double TorqueFromPower(double kilowatts, double rpm);
double TorqueFromForce(double forceNewton, double radiusMetres);
double AccelerationTorque(double fullLoad, double breakdown, double lockedRotor);

}  // namespace fvx::metric
