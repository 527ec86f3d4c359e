/*
 * Scales metric arguments, calls the English function of the same name and scales its result, so a
 * change to a formula there reaches both unit systems. Nothing is checked here: zero or negative
 * input goes on to the English function as it is.
 */
#include "core/formulas/MetricFormulas.h"

#include "core/formulas/EnglishFormulas.h"

namespace fvx::metric {
namespace {

constexpr double KilowattsPerHorsePower = 0.7457;
constexpr double CubicFeetPerCubicMetre = 35.314666721;
constexpr double GallonsPerCubicMetre = 264.179434502;
constexpr double LbFtPerNm = 0.737562149;
// The reciprocal of LbFtPerNm; change the two together, or torques no longer survive the way there
// and back.
constexpr double NmPerLbFt = 1.355817948;
constexpr double PoundsPerNewton = 0.224808943;
constexpr double FeetPerMetre = 3.280839895;

// Inches of water gauge per unit, for the fan.
double InchesOfWater(PressureUnit unit) {
  // Centimetres leave the switch and take the factor below, 1 / 2.54, as would a value outside the
  // enum. So 10 cm become about 3.94 inches.
  switch (unit) {
    case PressureUnit::Pascal: return 0.004014736;
    case PressureUnit::Kilopascal: return 4.014735773;
    case PressureUnit::Millibar: return 0.401473577;
    case PressureUnit::CentimetresWaterGauge: break;
  }
  return 0.393700787;
}

// Feet of water head per unit, for the pump.
double FeetOfHead(PressureUnit unit) {
  // The factors differ from those of the fan because the target is feet: one centimetre is 0.3937
  // / 12, about 0.0328 feet.
  switch (unit) {
    case PressureUnit::Pascal: return 0.000334561;
    case PressureUnit::Kilopascal: return 0.000334561 * 1000;
    case PressureUnit::Millibar: return 0.033456131;
    case PressureUnit::CentimetresWaterGauge: break;
  }
  return 0.032808399;
}

}  // namespace

double FanPower(double cubicMetresPerMinute, double pressure, PressureUnit unit, double efficiency) {
  // The English unit is fixed because the pressure has already been brought to inches; passing the
  // caller's unit would convert it twice.
  return english::FanPower(cubicMetresPerMinute * CubicFeetPerCubicMetre, pressure * InchesOfWater(unit),
                           english::FanPressureUnit::InchesWaterGauge, efficiency) *
         KilowattsPerHorsePower;
}

double PumpPower(double cubicMetresPerMinute, double head, PressureUnit unit, double specificGravity,
                 double efficiency) {
  return english::PumpPower(cubicMetresPerMinute * GallonsPerCubicMetre, head * FeetOfHead(unit),
                            english::PumpPressureUnit::FeetOfHead, specificGravity, efficiency) *
         KilowattsPerHorsePower;
}

double RotatingPower(double torqueNm, double rpm) {
  return english::RotatingPower(LbFtPerNm * torqueNm, rpm) * KilowattsPerHorsePower;
}

double LinearPower(double forceNewton, double metresPerMinute) {
  return english::LinearPower(PoundsPerNewton * forceNewton, FeetPerMetre * metresPerMinute) * KilowattsPerHorsePower;
}

double TorqueFromPower(double kilowatts, double rpm) {
  // Power is an input here, so its factor divides: 74.57 kW become 100 horsepower.
  return english::TorqueFromPower(kilowatts / KilowattsPerHorsePower, rpm) * NmPerLbFt;
}

double TorqueFromForce(double forceNewton, double radiusMetres) {
  return english::TorqueFromForce(PoundsPerNewton * forceNewton, FeetPerMetre * radiusMetres) * NmPerLbFt;
}

double AccelerationTorque(double fullLoad, double breakdown, double lockedRotor) {
  return english::AccelerationTorque(fullLoad * LbFtPerNm, breakdown * LbFtPerNm, lockedRotor * LbFtPerNm) * NmPerLbFt;
}

}  // namespace fvx::metric
