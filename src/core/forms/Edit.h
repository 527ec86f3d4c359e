#pragma once
// An edit box as data: what the window model reads and writes, and what the view shows.
#include <string>

namespace fvx {

struct Edit {
  std::string text;
  bool enabled = true;
  bool visible = true;
  int tag = 0;         // number of the bound parameter, 0 when unbound
  int maxLength = 0;   // in characters; 0 means no limit
};

}  // namespace fvx
