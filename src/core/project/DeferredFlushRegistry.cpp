/*
 * Folds the flushes asked for during a deferral into one, whose real result only EndDeferral
 * returns.
 */
#include "core/project/DeferredFlushRegistry.h"

namespace fvx {

bool DeferredFlushRegistry::Flush() {
  if (!deferring_) return store_.Flush();
  pending_ = true;
  return true;
}

bool DeferredFlushRegistry::EndDeferral() {
  deferring_ = false;
  if (!pending_) return true;
  pending_ = false;
  return store_.Flush();
}

}  // namespace fvx
