#pragma once
// A settings store whose rewrites wait. Start-up (and a headless run) closes several sections in
// a row, and each closed section would rewrite the whole file with a disk sync that can cost more
// than the rest of the start. While deferring, writes reach the store at once and stay readable,
// but the rewrite happens once, when the deferral ends; from then on every flush is immediate, so
// a dialog can still tell the user when its settings could not be stored. A value written as it
// is already stored changes nothing, so a start that changes nothing rewrites nothing.
#include "core/platform/RegistryBackend.h"

namespace fvx {

class DeferredFlushRegistry : public RegistryBackend {
 public:
  explicit DeferredFlushRegistry(RegistryBackend& store) : store_(store) {}
  // Whatever was left pending is written before the store goes.
  ~DeferredFlushRegistry() override { EndDeferral(); }

  bool KeyExists(const std::string& key) const override { return store_.KeyExists(key); }
  bool CreateKey(const std::string& key) override;
  std::optional<std::string> ReadValue(const std::string& key, const std::string& name) const override {
    return store_.ReadValue(key, name);
  }
  bool WriteValue(const std::string& key, const std::string& name, const std::string& value) override;
  bool Flush() override;
  // Writes what was left pending; false when that rewrite failed. Later flushes are immediate.
  bool EndDeferral();

 private:
  RegistryBackend& store_;
  bool deferring_ = true;
  bool changed_ = false;  // written since the last rewrite
};

}  // namespace fvx
