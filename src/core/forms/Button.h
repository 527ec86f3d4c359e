#pragma once
// A push button as data.
#include <string>

namespace fvx {

struct Button {
  std::string caption;
  std::string hint;
  bool enabled = true;
  bool visible = true;
};

}  // namespace fvx
