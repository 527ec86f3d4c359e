#include "app/DesktopModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/DesktopLaunch.h"

namespace fvx {
namespace {

// The folder of the program's own file, links resolved: where a copy or a link of the program
// is started from does not matter.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length >= static_cast<ssize_t>(sizeof path)) return {};
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

// The loader's own text names the module and what went wrong with it.
int NotStarted(const char* why) {
  std::cerr << "Error: the program's window was not started: " << (why ? why : "its module was not loaded") << ".\n";
  return 1;
}

}  // namespace

int RunDesktopModule(int& argc, char** argv, const CommandLine& commandLine) {
  const std::string folder = ProgramFolder();
  if (folder.empty()) return NotStarted("the program's own folder is not known, so neither is its module's");
  const std::string module = folder + "/" FERRAVIX_DESKTOP_MODULE;
  // Never unloaded: its objects live until the process ends.
  void* library = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return NotStarted(::dlerror());
  auto* run = reinterpret_cast<RunDesktopEntry*>(::dlsym(library, RunDesktopEntryName));
  if (!run) return NotStarted(::dlerror());
  return run(argc, argv, DesktopLaunch{commandLine.Files(), commandLine.QuitAfterShow()});
}

}  // namespace fvx
