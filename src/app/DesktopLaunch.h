#pragma once
// What the program hands the desktop module when it starts the window: the module holds every
// widget, so that the headless commands load no widget library. The program and the module are
// built together, so C++ types may cross between them.
#include <string>
#include <vector>

namespace fvx {

struct DesktopLaunch {
  std::vector<std::string> files;  // the project file arguments, in order
  bool quitAfterShow = false;      // for measuring start-up: quit once the main window is shown
};

// The module's entry, looked up by this name; returns the exit code of the message loop.
using RunDesktopEntry = int(int& argc, char** argv, const DesktopLaunch& launch);
inline constexpr const char* RunDesktopEntryName = "FerravixRunDesktop";

}  // namespace fvx
