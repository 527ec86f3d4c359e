/*
 * While starting_ holds, a flush only sets pending_ and reports success; StartUpDone then flushes
 * the store once.
 */
#include "desktop/platform/StartUpFlushRegistry.h"

namespace fvx {

bool StartUpFlushRegistry::Flush() {
  if (!starting_) return store_.Flush();
  pending_ = true;
  return true;
}

void StartUpFlushRegistry::StartUpDone() {
  starting_ = false;
  if (pending_) {
    pending_ = false;
    store_.Flush();
  }
}

}  // namespace fvx
