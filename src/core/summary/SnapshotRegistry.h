#pragma once
// The settings store as read once before a plant summary: each project's run reads it as the
// program's start-up does, and what a run writes stays in that run, so no run sees another's
// writes and the store on disk is never written.
#include <map>
#include <set>
#include <string>

#include "core/platform/RegistryBackend.h"

namespace fvx {

// Group ("SOFTWARE/Brennivaldatronics/FVX/SETUP") to value name to value.
using SettingsValues = std::map<std::string, std::map<std::string, std::string>>;

class SnapshotRegistry : public RegistryBackend {
 public:
  explicit SnapshotRegistry(const SettingsValues& store) : store_(store) {}

  // A key in the registry's form, "SOFTWARE\\Brennivaldatronics\\FVX", as a group.
  static std::string GroupOf(const std::string& key);

  bool KeyExists(const std::string& key) const override;
  bool CreateKey(const std::string& key) override;
  std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const override;
  bool WriteValue(const std::string& key, const std::string& name, const std::string& value) override;
  bool Flush() override { return true; }

 private:
  const SettingsValues& store_;
  SettingsValues written_;
  std::set<std::string> created_;
};

}  // namespace fvx
