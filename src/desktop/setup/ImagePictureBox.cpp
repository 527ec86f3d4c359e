#include "desktop/setup/ImagePictureBox.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include "render/MetafileDecoder.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

// The formats of the open dialog's filter. As in the Windows program, the extension picks the
// decoder, so a picture under another extension does not load.
QImage Decode(const QString& path) {
  if (const auto kind = MetafileKindOf(path)) return DecodeMetafile(ReadMetafile(path), *kind);
  const QString extension = QFileInfo(path).suffix().toLower();
  static const QStringList images{QStringLiteral("png"),  QStringLiteral("gif"), QStringLiteral("jpg"),
                                  QStringLiteral("jpeg"), QStringLiteral("bmp"), QStringLiteral("ico")};
  return images.contains(extension) ? QImageReader(path).read() : QImage();
}

}  // namespace

bool ImagePictureBox::LoadFromFile(const std::string& path) {
  QImage picture = Decode(Q(path));
  if (picture.isNull()) return false;
  picture_ = std::move(picture);
  return true;
}

}  // namespace fvx
