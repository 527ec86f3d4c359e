#pragma once
// Ohm's law and the three-phase AC relations between voltage, current, power factor,
// efficiency and power. The power is the motor's shaft power in horsepower (746 W each).

namespace fvx {

double Resistance(double volts, double amps);
double Current(double volts, double ohms);
double Voltage(double amps, double ohms);

// The order of the "Select Calculation" list.
enum class ThreePhaseQuantity { Amperes, Efficiency, PowerFactor, HorsePower, Kilowatts, KiloVoltAmperes };

struct ThreePhaseInputs {
  double volts = 0;
  double amps = 0;
  double horsePower = 0;
  double powerFactor = 0;
  double efficiency = 0;
};

// Which inputs besides the voltage a calculation reads; the others stay disabled.
struct ThreePhaseUse {
  bool amps = false;
  bool horsePower = false;
  bool powerFactor = false;
  bool efficiency = false;
};

double ThreePhase(ThreePhaseQuantity quantity, const ThreePhaseInputs& in);
ThreePhaseUse ThreePhaseUses(ThreePhaseQuantity quantity);

}  // namespace fvx
