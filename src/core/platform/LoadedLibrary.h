#pragma once
// A shared library opened at run time by its fixed name, for a library that only some work needs:
// linked in, it would be loaded and relocated at every start of the program.
#include <dlfcn.h>

namespace fvx {

class LoadedLibrary {
 public:
  // Stays open for the rest of the run: the functions found in it are kept.
  explicit LoadedLibrary(const char* name) : handle_(::dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

  // Finds `name` in the library (or a library it needs); false when the library or the name is missing.
  template <typename Function>
  bool Resolve(const char* name, Function& function) const {
    function = handle_ ? reinterpret_cast<Function>(::dlsym(handle_, name)) : nullptr;
    return function != nullptr;
  }

 private:
  void* handle_;
};

}  // namespace fvx
