#pragma once
// A drop-down list as data.
#include <string>
#include <vector>

namespace fvx {

struct ComboBox {
  std::vector<std::string> items;
  int itemIndex = -1;  // -1 when nothing is selected
  bool enabled = true;
  bool visible = true;
  int tag = 0;  // number of the bound parameter, 0 when unbound
};

}  // namespace fvx
