/*
 * Filters a wanted font list against Qt's families, fetched on the first call and compared without
 * regard to letter case.
 */
#include "render/InstalledFamilies.h"

#include <QFontDatabase>

namespace fvx {

QStringList InstalledFamilies(const QStringList& wanted) {
  static const QStringList installed = QFontDatabase::families();
  QStringList found;
  for (const QString& family : wanted)
    if (installed.contains(family, Qt::CaseInsensitive)) found << family;
  return found.isEmpty() ? wanted : found;
}

}  // namespace fvx
