#pragma once
// The user's settings store as an INI file: the registry key "SOFTWARE\Brennivaldatronics\..."
// is the settings group "SOFTWARE/Brennivaldatronics/...", every value a text.
#include <QSettings>
#include <QString>

#include <set>
#include <string>

#include "core/platform/RegistryBackend.h"

namespace fvx {

class QSettingsRegistry : public RegistryBackend {
 public:
  // The store of the current user: $XDG_CONFIG_HOME/Brennivaldatronics/FVX.conf, ~/.config by default.
  static QString DefaultPath();

  explicit QSettingsRegistry(const QString& path = DefaultPath());

  bool KeyExists(const std::string& key) const override;
  bool CreateKey(const std::string& key) override;
  std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const override;
  bool WriteValue(const std::string& key, const std::string& name, const std::string& value) override;
  bool Flush() override;

 private:
  mutable QSettings settings_;
  // INI files keep no empty groups: keys created but not yet written live here for the run.
  std::set<QString> createdGroups_;
};

}  // namespace fvx
