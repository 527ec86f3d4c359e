#include "core/parameters/FatalTableError.h"

#include <cstdlib>

#include "core/platform/Platform.h"
#include "core/platform/System.h"

namespace fvx {

void FatalTableError(Platform& platform, MessageKind kind, MessageButtons buttons, const std::string& text) {
  platform.dialogs.Message(kind, text, buttons);
  platform.system.Terminate(1);
  std::abort();  // the compiler cannot see that an override of Terminate never returns
}

}  // namespace fvx
