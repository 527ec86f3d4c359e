#pragma once
// An error in the program's own parameter table: its box, then the end of the process.
#include <string>

#include "core/platform/Dialogs.h"

namespace fvx {

struct Platform;

[[noreturn]] void FatalTableError(Platform& platform, MessageKind kind, MessageButtons buttons,
                                  const std::string& text);

}  // namespace fvx
