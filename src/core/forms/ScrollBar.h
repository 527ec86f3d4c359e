#pragma once
// A scroll bar as data: its range, where the thumb stands, and whether it can be moved.
#include <string>

namespace fvx {

struct ScrollBar {
  int min = 0;
  int max = 100;
  int position = 0;
  std::string hint;
  bool enabled = true;
  bool visible = true;
};

}  // namespace fvx
