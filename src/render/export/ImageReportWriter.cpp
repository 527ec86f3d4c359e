#include "render/export/ImageReportWriter.h"

#include <QImage>
#include <QImageWriter>

namespace fvx {

bool WriteImagePage(const QImage& page, const QByteArray& format, QIODevice& device) {
  QImageWriter writer(&device, format);
  if (format == "jpeg") writer.setQuality(90);
  if (format == "tiff") writer.setCompression(1);  // LZW: a text page shrinks to a fraction
  return writer.write(page);
}

}  // namespace fvx
