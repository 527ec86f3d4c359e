/*
 * Works out Ohm's law values and three-phase motor figures by direct arithmetic, so a zero divisor
 * gives infinity or NaN. ThreePhaseUses must flag exactly the inputs that ThreePhase reads for the
 * same quantity; change both together.
 */
#include "core/formulas/ElectricalFormulas.h"

namespace fvx {
namespace {

// Rounded as the calculator has always used them; its figures stay comparable with older results.
constexpr double SquareRootOfThree = 1.732;
constexpr double WattsPerHorsePower = 746;

}  // namespace

double Resistance(double volts, double amps) { return volts / amps; }
double Current(double volts, double ohms) { return volts / ohms; }
double Voltage(double amps, double ohms) { return amps * ohms; }

// Power factor and efficiency are fractions, not percentages: 10 hp at 460 V, 0.85 and 0.9 gives
// 7460 / 609.49, about 12.24 A.
double ThreePhase(ThreePhaseQuantity quantity, const ThreePhaseInputs& in) {
  const double shaftWatts = in.horsePower * WattsPerHorsePower;
  const double voltAmperes = in.volts * in.amps * SquareRootOfThree;
  switch (quantity) {
    case ThreePhaseQuantity::Amperes:
      // Current is the unknown here, so voltAmperes, which contains it, cannot be used.
      return shaftWatts / (in.powerFactor * in.volts * SquareRootOfThree * in.efficiency);
    case ThreePhaseQuantity::Efficiency: return shaftWatts / (voltAmperes * in.powerFactor);
    case ThreePhaseQuantity::PowerFactor: return shaftWatts / (voltAmperes * in.efficiency);
    case ThreePhaseQuantity::HorsePower: return in.powerFactor * in.efficiency * voltAmperes / WattsPerHorsePower;
    case ThreePhaseQuantity::Kilowatts: return in.powerFactor * voltAmperes / 1000;
    case ThreePhaseQuantity::KiloVoltAmperes: break;
  }
  return voltAmperes / 1000;
}

// The braces fill ThreePhaseUse by position (amps, horsePower, powerFactor, efficiency), so
// reordering its fields would silently change these answers.
ThreePhaseUse ThreePhaseUses(ThreePhaseQuantity quantity) {
  switch (quantity) {
    case ThreePhaseQuantity::Amperes: return {false, true, true, true};
    case ThreePhaseQuantity::Efficiency: return {true, true, true, false};
    case ThreePhaseQuantity::PowerFactor: return {true, true, false, true};
    case ThreePhaseQuantity::HorsePower: return {true, false, true, true};
    case ThreePhaseQuantity::Kilowatts: return {true, false, true, false};
    case ThreePhaseQuantity::KiloVoltAmperes: break;
  }
  // Apparent power needs only current besides the voltage.
  return {true, false, false, false};
}

}  // namespace fvx
