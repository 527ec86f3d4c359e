#include "platform/ContentFingerprint.h"

#include <QCryptographicHash>
#include <QFile>

namespace fvx {

FileFingerprint ContentFingerprint(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return {true, hash.result().toStdString()};
}

}  // namespace fvx
