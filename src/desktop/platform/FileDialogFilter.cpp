#include "desktop/platform/FileDialogFilter.h"

#include <QStringList>

#include "render/QtConversions.h"

namespace fvx {
namespace {

// "*.BFV;*.bmp" becomes "*.BFV *.bfv *.bmp *.BMP": Qt's dialogs match case-sensitively on Linux.
QString Patterns(const QString& windowsPatterns) {
  QStringList patterns;
  for (const QString& pattern : windowsPatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    const QString all = trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed;
    for (const QString& form : {all, all.toLower(), all.toUpper()}) {
      if (!patterns.contains(form)) patterns << form;
    }
  }
  return patterns.join(QLatin1Char(' '));
}

}  // namespace

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = Q(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // Qt reads the patterns from the description's last parentheses, so they are replaced there.
    QString description = parts[i];
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    if (open >= 0) description = description.left(open).trimmed();
    filters << description + QStringLiteral(" (") + Patterns(parts[i + 1]) + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

}  // namespace fvx
