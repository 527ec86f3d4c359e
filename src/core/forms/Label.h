#pragma once
// A static text as data.
#include <string>

#include "core/forms/Colour.h"

namespace fvx {

struct Label {
  std::string text;
  bool visible = true;
  Colour colour = colours::Black;
  int top = 0;  // vertical place, for the layouts that move labels
};

}  // namespace fvx
