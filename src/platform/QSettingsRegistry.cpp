#include "platform/QSettingsRegistry.h"

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace fvx {
namespace {

// The key with "\\" turned into "/" and no "/" at either end, as plain bytes: start-up reads
// every setting by its path, so the path is built with one conversion to QString.
std::string GroupBytes(const std::string& key) {
  std::string group = key;
  std::replace(group.begin(), group.end(), '\\', '/');
  const std::size_t first = group.find_first_not_of('/');
  if (first == std::string::npos) return {};
  return group.substr(first, group.find_last_not_of('/') - first + 1);
}

QString GroupOf(const std::string& key) { return QString::fromStdString(GroupBytes(key)); }

QString PathOf(const std::string& key, const std::string& name) {
  return QString::fromStdString(GroupBytes(key) + '/' + name);
}

// The program writes its store as UTF-8 text; control characters or broken UTF-8 mean the file
// was damaged, even where the INI reader finds some lines in it that it can take.
bool IsText(const QByteArray& bytes) {
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x20 && code != '\t' && code != '\n' && code != '\r') return false;
  }
  return QString::fromUtf8(bytes).toUtf8() == bytes;  // broken sequences come back replaced
}

// The INI writer quotes a value whole and escapes the quotes inside it, so every line it writes
// holds an even number of bare quotes; an odd one is a value cut off, which the reader would take
// with the rest of its line. Comment lines are the user's own and may hold anything.
bool QuotesClose(const QByteArray& bytes) {
  for (const QByteArray& line : bytes.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.startsWith(';') || trimmed.startsWith('#')) continue;
    bool open = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
      if (line[at] == '\\')
        ++at;
      else if (line[at] == '"')
        open = !open;
    }
    if (open) return false;
  }
  return true;
}

}  // namespace

bool QSettingsRegistry::IsDamaged(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;  // missing or unreadable: nothing to keep
  const QByteArray bytes = file.readAll();
  if (!IsText(bytes) || !QuotesClose(bytes)) return true;
  QSettings probe(path, QSettings::IniFormat);
  probe.allKeys();  // the file is parsed at the first access
  return probe.status() == QSettings::FormatError;
}

namespace {

// A free name next to the store, stamped with the time the damage was found.
QString KeepingName(const QString& path) {
  const QString stem =
      path + QStringLiteral(".damaged-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = stem;
  for (int n = 2; QFile::exists(name); ++n) name = stem + QLatin1Char('-') + QString::number(n);
  return name;
}

}  // namespace

QSettingsRegistry::Damage QSettingsRegistry::SetAsideIfDamaged(const QString& path) {
  Damage damage{IsDamaged(path), path, {}};
  if (!damage.found) return damage;
  const QString kept = KeepingName(path);
  if (QFile::rename(path, kept)) {
    // The old preferences may hold the user's company texts: for the user's eyes only.
    QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner);
    damage.keptAt = kept;
  }
  return damage;
}

QString QSettingsRegistry::DamagedStoreNotice() const {
  if (!damage_.found) return {};
  const QString unread = QStringLiteral("The settings file %1 could not be read.").arg(damage_.path);
  if (DamagedStoreSetAside()) {
    return unread +
           QStringLiteral(" It was kept as %1; the program starts with its first-run settings.").arg(damage_.keptAt);
  }
  return unread + QStringLiteral(
                      " It could not be set aside and is left as it is; settings changed now "
                      "are not saved.");
}

QString QSettingsRegistry::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Brennivaldatronics/FVX.conf");
}

QSettingsRegistry::QSettingsRegistry(const QString& path)
    : damage_(SetAsideIfDamaged(path)), settings_(path, QSettings::IniFormat) {}

// A damaged store that could not be moved aside is never written over.
bool QSettingsRegistry::Writable() const {
  return !(damage_.found && !DamagedStoreSetAside()) && settings_.isWritable();
}

bool QSettingsRegistry::KeyExists(const std::string& key) const {
  const QString group = GroupOf(key);
  if (createdGroups_.count(group) != 0) return true;
  settings_.beginGroup(group);
  const bool exists = !settings_.childKeys().isEmpty() || !settings_.childGroups().isEmpty();
  settings_.endGroup();
  return exists;
}

bool QSettingsRegistry::CreateKey(const std::string& key) {
  if (!Writable()) return false;
  createdGroups_.insert(GroupOf(key));
  return true;
}

// Every value is a text. A hand-edited line with commas reads back as a list, which is joined
// again; a value of any other type ("@Variant(...)") is not a text and reads as missing.
std::optional<std::string> QSettingsRegistry::ReadValue(const std::string& key, const std::string& name) const {
  return TextOf(settings_.value(PathOf(key, name)));
}

std::optional<std::string> QSettingsRegistry::TextOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QString: return value.toString().toStdString();
    case QMetaType::QStringList: return value.toStringList().join(QLatin1Char(',')).toStdString();
    default: return std::nullopt;
  }
}

bool QSettingsRegistry::WriteValue(const std::string& key, const std::string& name, const std::string& value) {
  if (!Writable()) return false;
  settings_.setValue(PathOf(key, name), QString::fromStdString(value));
  return true;
}

bool QSettingsRegistry::Flush() {
  if (!Writable()) return false;
  settings_.sync();
  return settings_.status() == QSettings::NoError;
}

}  // namespace fvx
