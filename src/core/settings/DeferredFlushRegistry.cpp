/*
 * Passes writes straight to the wrapped store and notes in changed_ whether a rewrite is owed,
 * which EndDeferral settles.
 */
#include "core/settings/DeferredFlushRegistry.h"

namespace fvx {

bool DeferredFlushRegistry::CreateKey(const std::string& key) {
  if (store_.KeyExists(key)) return true;
  changed_ = true;
  return store_.CreateKey(key);
}

bool DeferredFlushRegistry::WriteValue(const std::string& key, const std::string& name, const std::string& value) {
  // A missing value reads as an empty optional, which differs even from "", so storing an empty
  // text for the first time still writes.
  if (store_.ReadValue(key, name) == value) return true;
  changed_ = true;
  return store_.WriteValue(key, name, value);
}

bool DeferredFlushRegistry::Flush() {
  if (deferring_) return true;
  changed_ = false;
  return store_.Flush();
}

bool DeferredFlushRegistry::EndDeferral() {
  deferring_ = false;
  if (!changed_) return true;
  changed_ = false;
  return store_.Flush();
}

}  // namespace fvx
