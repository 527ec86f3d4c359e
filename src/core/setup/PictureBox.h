#pragma once
// The company logo window's picture box as its model sees it: it loads a picture file and keeps
// showing the last picture that loaded. The desktop decodes with Qt; tests script the answer.
#include <string>

namespace fvx {

class PictureBox {
 public:
  virtual ~PictureBox() = default;
  // True when the file was decoded and is now shown; on false the previous picture stays.
  virtual bool LoadFromFile(const std::string& path) = 0;
};

}  // namespace fvx
