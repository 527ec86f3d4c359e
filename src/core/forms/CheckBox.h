#pragma once
// A check box as data.
#include <string>

namespace fvx {

struct CheckBox {
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

}  // namespace fvx
