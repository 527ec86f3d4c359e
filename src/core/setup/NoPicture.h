#pragma once
// The company logo window's picture box where no window is ever shown (a headless run, a test of
// the models): it loads nothing.
#include "core/setup/PictureBox.h"

namespace fvx {

class NoPicture : public PictureBox {
 public:
  bool LoadFromFile(const std::string&) override { return false; }
};

}  // namespace fvx
