#pragma once
// One report page as a BMP, JPEG or TIFF picture, through Qt's image writers.
#include <QByteArray>

class QImage;
class QIODevice;

namespace fvx {

// `format` is Qt's name of the image format: "bmp", "jpeg" or "tiff".
bool WriteImagePage(const QImage& page, const QByteArray& format, QIODevice& device);

}  // namespace fvx
