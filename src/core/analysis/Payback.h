#pragma once
// The payback time of the drive against one compared method, as the results page shows it.
#include <string>

#include "core/estimate/Payback.h"
#include "core/forms/Colour.h"

namespace fvx {

struct Separators;

struct PaybackText {
  std::string text;
  Colour colour;
};

// "0.149 Years" and "Immediately" in black, "Never" in red, "-" where there is no figure.
PaybackText PaybackTextOf(const Payback& payback, const Separators& separators);

}  // namespace fvx
