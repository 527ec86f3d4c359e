#pragma once
// The company logo's picture box: decodes a picture file of the formats the logo window offers
// (PNG, GIF, JPEG, BMP, ICO through Qt, EMF and WMF through the metafile decoder) and keeps the
// last one that decoded, ready for the preview.
#include <QImage>
#include <string>

#include "core/setup/PictureBox.h"

namespace fvx {

class ImagePictureBox : public PictureBox {
 public:
  bool LoadFromFile(const std::string& path) override;
  const QImage& Picture() const { return picture_; }

 private:
  QImage picture_;
};

}  // namespace fvx
