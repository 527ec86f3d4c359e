#include "desktop/setup/ImagePictureBox.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

namespace fvx {
namespace {

// The extensions of the open dialog's filter that Qt decodes. As in the Windows program, the
// extension picks the decoder, so a picture under another extension does not load.
bool HasDecodableExtension(const QString& path) {
  static const QStringList extensions{QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("bmp"), QStringLiteral("ico")};
  return extensions.contains(QFileInfo(path).suffix().toLower());
}

}  // namespace

bool ImagePictureBox::LoadFromFile(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (!HasDecodableExtension(file)) return false;
  QImageReader reader(file);
  QImage picture = reader.read();
  if (picture.isNull()) return false;
  picture_ = std::move(picture);
  return true;
}

}  // namespace fvx
