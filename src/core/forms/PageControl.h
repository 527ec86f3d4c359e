#pragma once
// A set of tab pages as data: their captions and which one is shown.
#include <string>
#include <vector>

namespace fvx {

struct PageControl {
  std::vector<std::string> pageCaptions;
  int activePageIndex = 0;
};

}  // namespace fvx
