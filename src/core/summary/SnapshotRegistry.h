#pragma once
// The settings store as read once before a headless run (a plant summary, an estimate): the run
// reads it as the program's start-up does, and what the run writes stays in it, so no run sees
// another's writes and the store on disk is never written.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/platform/RegistryBackend.h"

namespace fvx {

// Key ("SOFTWARE\\Brennivaldatronics\\FVX\\SETUP") to value name to value. A project's start-up
// reads some hundred values by name, so the names are hashed; the keys are kept in order, which
// tells a key that holds others.
using SettingsValues = std::map<std::string, std::unordered_map<std::string, std::string>, std::less<>>;

class SnapshotRegistry : public RegistryBackend {
 public:
  explicit SnapshotRegistry(const SettingsValues& store) : store_(store) {}

  // A key in the form the values are kept under: "\\" between the parts, none at either end;
  // "/" (the settings file's form) is taken for "\\".
  static std::string KeyOf(std::string_view key);

  bool KeyExists(const std::string& key) const override;
  bool CreateKey(const std::string& key) override;
  std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const override;
  bool WriteValue(const std::string& key, const std::string& name, const std::string& value) override;
  bool Flush() override { return true; }

 private:
  using Values = SettingsValues::mapped_type;
  // The values of one key: the store's and this run's writes, each nullptr while there are none.
  struct Groups {
    const Values* stored = nullptr;
    const Values* written = nullptr;
  };
  // The groups of `key` in any of its forms; those of the last key are kept, as the start-up
  // reads and writes runs of values under one key.
  Groups& GroupsOf(const std::string& key) const;

  const SettingsValues& store_;
  mutable std::string lastKey_;
  mutable Groups last_;
  mutable bool lastKept_ = false;
  SettingsValues written_;
  std::set<std::string, std::less<>> created_;
};

}  // namespace fvx
