#include "core/formulas/MotorFormulas.h"

#include <cmath>

namespace fvx {

double CorrectedPoles(double poles) {
  if (!(poles > 1)) poles = 2;
  // Halves round to even, as the original's Round did.
  const double rounded = std::nearbyint(poles);
  if (std::fmod(rounded, 2) == 0) return poles;
  return rounded + 1 >= 100 ? 98 : rounded + 1;
}

double SynchronousSpeed(double frequencyHz, double poles) { return frequencyHz * 120 / poles; }

double SlipPercent(double synchronousRpm, double fullLoadRpm) {
  return (synchronousRpm - fullLoadRpm) / synchronousRpm * 100;
}

}  // namespace fvx
