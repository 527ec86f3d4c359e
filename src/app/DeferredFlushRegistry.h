#pragma once
// A settings store whose writes reach the disk once, when the command is done, instead of at
// every closed section: a headless run opens and closes sections a few times (start-up, the
// settings loaded, the file's units and currency, the recent list), and each flush is an atomic
// rewrite with a disk sync. Reads see every write at once, as before.
#include "core/platform/RegistryBackend.h"

namespace fvx {

class DeferredFlushRegistry : public RegistryBackend {
 public:
  explicit DeferredFlushRegistry(RegistryBackend& store) : store_(store) {}

  bool KeyExists(const std::string& key) const override { return store_.KeyExists(key); }
  bool CreateKey(const std::string& key) override { return store_.CreateKey(key); }
  std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const override {
    return store_.ReadValue(key, name);
  }
  bool WriteValue(const std::string& key, const std::string& name, const std::string& value) override {
    return store_.WriteValue(key, name, value);
  }
  // A failed write has already answered false; the rewrite itself waits for FlushNow.
  bool Flush() override { return true; }
  bool FlushNow() { return store_.Flush(); }

 private:
  RegistryBackend& store_;
};

}  // namespace fvx
