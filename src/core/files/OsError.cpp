/*
 * Shows the system's text for a nonzero code in a warning box with only an OK button.
 */
#include "core/files/OsError.h"

#include "core/platform/Dialogs.h"
#include "core/platform/System.h"

namespace fvx {

bool ShowOsError(Dialogs& dialogs, const System& system, int code) {
  if (code == 0) return false;
  dialogs.Message(MessageKind::Warning, system.ErrorText(code), MessageButtons::Ok);
  return true;
}

}  // namespace fvx
