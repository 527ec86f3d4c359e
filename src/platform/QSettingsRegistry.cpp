#include "platform/QSettingsRegistry.h"

#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace fvx {
namespace {

QString GroupOf(const std::string& key) {
  QString group = QString::fromStdString(key);
  group.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (group.startsWith(QLatin1Char('/'))) group.remove(0, 1);
  while (group.endsWith(QLatin1Char('/'))) group.chop(1);
  return group;
}

QString PathOf(const std::string& key, const std::string& name) {
  return GroupOf(key) + QLatin1Char('/') + QString::fromStdString(name);
}

}  // namespace

QString QSettingsRegistry::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Brennivaldatronics/FVX.conf");
}

QSettingsRegistry::QSettingsRegistry(const QString& path) : settings_(path, QSettings::IniFormat) {}

bool QSettingsRegistry::KeyExists(const std::string& key) const {
  const QString group = GroupOf(key);
  if (createdGroups_.count(group) != 0) return true;
  settings_.beginGroup(group);
  const bool exists = !settings_.childKeys().isEmpty() || !settings_.childGroups().isEmpty();
  settings_.endGroup();
  return exists;
}

bool QSettingsRegistry::CreateKey(const std::string& key) {
  if (!settings_.isWritable()) return false;
  createdGroups_.insert(GroupOf(key));
  return true;
}

// Every value is a text. A hand-edited line with commas reads back as a list, which is joined
// again; a value of any other type ("@Variant(...)") is not a text and reads as missing.
std::optional<std::string> QSettingsRegistry::ReadValue(const std::string& key, const std::string& name) const {
  const QVariant value = settings_.value(PathOf(key, name));
  switch (value.typeId()) {
    case QMetaType::QString:
      return value.toString().toStdString();
    case QMetaType::QStringList:
      return value.toStringList().join(QLatin1Char(',')).toStdString();
    default:
      return std::nullopt;
  }
}

bool QSettingsRegistry::WriteValue(const std::string& key, const std::string& name, const std::string& value) {
  if (!settings_.isWritable()) return false;
  settings_.setValue(PathOf(key, name), QString::fromStdString(value));
  return true;
}

bool QSettingsRegistry::Flush() {
  settings_.sync();
  return settings_.status() == QSettings::NoError;
}

}  // namespace fvx
