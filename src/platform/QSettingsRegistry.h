#pragma once
// The user's settings store as an INI file: the registry key "SOFTWARE\Brennivaldatronics\..."
// is the settings group "SOFTWARE/Brennivaldatronics/...", every value a text. A store that cannot
// be read is not taken in silence: it is set aside whole, the run starts from an empty store,
// and start-up tells the user where the old file lies.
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

  // True when the store at `path` is garbage or not text at all; a missing store is not damaged.
  static bool IsDamaged(const QString& path);
  // A value of the store as a text; none when it is of another type.
  static std::optional<std::string> TextOf(const QVariant& value);

  // True when the store was damaged: garbage, or not text at all.
  bool DamagedStoreFound() const { return damage_.found; }
  // True when the damaged store was moved aside to DamagedStorePath(); when it could not be, it
  // stays where it was and nothing is written over it in this run.
  bool DamagedStoreSetAside() const { return damage_.found && !damage_.keptAt.isEmpty(); }
  const QString& DamagedStorePath() const { return damage_.keptAt; }
  // The warning for the user about a damaged store; empty when the store was whole.
  QString DamagedStoreNotice() const;

  bool KeyExists(const std::string& key) const override;
  bool CreateKey(const std::string& key) override;
  std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const override;
  bool WriteValue(const std::string& key, const std::string& name, const std::string& value) override;
  bool Flush() override;

 private:
  struct Damage {
    bool found = false;
    QString path;    // of the store
    QString keptAt;  // where the damaged file now lies; empty when it could not be moved
  };
  static Damage SetAsideIfDamaged(const QString& path);
  bool Writable() const;

  const Damage damage_;  // before settings_, which must open the store only after the check
  mutable QSettings settings_;
  // INI files keep no empty groups: keys created but not yet written live here for the run.
  std::set<QString> createdGroups_;
};

}  // namespace fvx
