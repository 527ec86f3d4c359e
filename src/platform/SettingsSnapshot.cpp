/*
 * Turns a settings file into an in-memory snapshot after a damage check, and gives a notice with
 * no values when that check fails.
 */
#include "platform/SettingsSnapshot.h"

#include <QSettings>
#include <QStringList>

#include "platform/QSettingsRegistry.h"

namespace fvx {

SettingsSnapshot ReadSettingsSnapshot(const QString& path) {
  SettingsSnapshot snapshot;
  if (QSettingsRegistry::IsDamaged(path)) {
    snapshot.notice = QStringLiteral(
                          "The settings file %1 could not be read; this run uses the first-run settings and "
                          "leaves the file as it is.")
                          .arg(path)
                          .toStdString();
    return snapshot;
  }
  const QSettings store(path, QSettings::IniFormat);
  for (const QString& key : store.allKeys()) {
    const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
    const auto text = QSettingsRegistry::TextOf(store.value(key));
    if (!text) continue;
    // For "A/B/C" KeyOf is given "A/B" and the name is "C". Without a slash the position is -1,
    // which left() would take as the whole key, so the clamp makes the group text empty.
    const std::string group = SnapshotRegistry::KeyOf(key.left(std::max<qsizetype>(slash, 0)).toStdString());
    snapshot.values[group][key.mid(slash + 1).toStdString()] = *text;
  }
  return snapshot;
}

}  // namespace fvx
