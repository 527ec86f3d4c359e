#pragma once
// A radio button as data; the model keeps its group exclusive.
#include <string>

namespace fvx {

struct RadioButton {
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

}  // namespace fvx
