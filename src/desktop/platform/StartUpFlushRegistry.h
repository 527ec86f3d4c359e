#pragma once
// The desktop program's settings store. During start-up the main window and the settings loader
// close several sections in a row, and each one would rewrite the file with a disk sync that can
// cost more than the whole rest of the start: until the start-up is over, writes reach the store
// at once but the rewrite waits, and happens once. From then on every flush is immediate, so a
// dialog can still tell the user when its settings could not be stored.
#include "core/platform/RegistryBackend.h"

namespace fvx {

class StartUpFlushRegistry : public RegistryBackend {
 public:
  explicit StartUpFlushRegistry(RegistryBackend& store) : store_(store) {}
  // Whatever start-up left pending is written before the program ends.
  ~StartUpFlushRegistry() override { StartUpDone(); }

  bool KeyExists(const std::string& key) const override { return store_.KeyExists(key); }
  bool CreateKey(const std::string& key) override { return store_.CreateKey(key); }
  std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const override {
    return store_.ReadValue(key, name);
  }
  bool WriteValue(const std::string& key, const std::string& name, const std::string& value) override {
    return store_.WriteValue(key, name, value);
  }
  bool Flush() override;
  // Writes what start-up left pending; later flushes are immediate.
  void StartUpDone();

 private:
  RegistryBackend& store_;
  bool starting_ = true;
  bool pending_ = false;
};

}  // namespace fvx
