// The one symbol the desktop module shows the program; the rest of it stays inside.
#include <type_traits>

#include "app/DesktopLaunch.h"
#include "app/window/DesktopStart.h"

extern "C" __attribute__((visibility("default"))) int FerravixRunDesktop(int& argc, char** argv,
                                                                         const fvx::DesktopLaunch& launch) {
  static_assert(std::is_same_v<decltype(FerravixRunDesktop), fvx::RunDesktopEntry>);
  return fvx::RunDesktop(argc, argv, launch);
}
