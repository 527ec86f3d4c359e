#pragma once
// The desktop program's start-up: splash, every model and window once, the main window, the loop.
#include "app/DesktopLaunch.h"

namespace fvx {

// Returns the exit code of the message loop.
int RunDesktop(int& argc, char** argv, const DesktopLaunch& launch);

}  // namespace fvx
