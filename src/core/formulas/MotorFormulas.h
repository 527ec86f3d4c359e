#pragma once
// Synchronous speed and slip of an AC induction motor; the same in both unit systems.

namespace fvx {

// A motor has an even number of poles, at least two: a value not above 1 becomes 2, an odd
// count is raised to the next even one (98 at most, the field takes two digits).
double CorrectedPoles(double poles);
// Speed of the rotating field in RPM; `poles` as corrected above.
double SynchronousSpeed(double frequencyHz, double poles);
// How far the rotor lags behind the field at full load, in percent of the synchronous speed.
double SlipPercent(double synchronousRpm, double fullLoadRpm);

}  // namespace fvx
