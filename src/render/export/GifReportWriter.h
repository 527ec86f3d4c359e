#pragma once
// One report page as a GIF picture of at most 256 colours, written with giflib.
class QImage;
class QIODevice;

namespace fvx {

bool WriteGifPage(const QImage& page, QIODevice& device);

}  // namespace fvx
