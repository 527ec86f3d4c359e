#include "desktop/setup/ImagePictureBox.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include "desktop/setup/MetafileDecoder.h"

namespace fvx {
namespace {

// Larger metafiles are refused unread; a logo is a few kilobytes to a few megabytes.
constexpr qint64 kMaxMetafileBytes = 64 * 1024 * 1024;

QImage ReadMetafile(const QString& path, MetafileKind kind) {
  QFile file(path);
  if (file.size() > kMaxMetafileBytes || !file.open(QIODevice::ReadOnly)) return {};
  return DecodeMetafile(file.readAll(), kind);
}

// The formats of the open dialog's filter. As in the Windows program, the extension picks the
// decoder, so a picture under another extension does not load.
QImage Decode(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == QLatin1String("emf")) return ReadMetafile(path, MetafileKind::Enhanced);
  if (extension == QLatin1String("wmf")) return ReadMetafile(path, MetafileKind::Windows);
  static const QStringList images{QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("jpg"),
                                  QStringLiteral("jpeg"), QStringLiteral("bmp"), QStringLiteral("ico")};
  return images.contains(extension) ? QImageReader(path).read() : QImage();
}

}  // namespace

bool ImagePictureBox::LoadFromFile(const std::string& path) {
  QImage picture = Decode(QString::fromStdString(path));
  if (picture.isNull()) return false;
  picture_ = std::move(picture);
  return true;
}

}  // namespace fvx
