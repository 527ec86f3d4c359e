#pragma once
// An edit box as data: what the window model reads and writes, and what the view shows.
#include <string>

namespace fvx {

struct Edit {
  std::string text;
  bool enabled = true;
  bool visible = true;
  int tag = 0;  // number of the bound parameter, 0 when unbound
  // What may be typed, in characters; 0 means no limit. A longer text the program puts in is
  // kept and shown whole.
  int maxLength = 0;
};

}  // namespace fvx
