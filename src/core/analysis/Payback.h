#pragma once
// The payback time of the VFD against one compared method, as the results page shows it.
#include <string>

#include "core/forms/Colour.h"

namespace fvx {

struct Separators;

struct PaybackInputs {
  double saving;  // the method's annual cost minus the VFD's
  double motorPower;
  double incentiveRate;  // per unit of motor power
  double vfdCost;
  bool yearlyIncentive;  // else one-time
};

struct PaybackText {
  std::string text;
  Colour colour;
};

// A yearly incentive is added to the saving before the VFD cost is divided by it; a one-time
// incentive lowers the VFD cost instead, and a net cost of 0 or less pays back immediately.
// Every division is by a quantity known to be above 0; otherwise the payback is "Never", in red.
PaybackText PaybackOf(const PaybackInputs& inputs, const Separators& separators);

}  // namespace fvx
