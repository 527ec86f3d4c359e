#pragma once
// The shell's open verb: web pages through the desktop's URL handler, programs started detached
// with an argument list (never through a shell, so no argument can become a command).
#include "core/platform/Shell.h"

namespace fvx {

class QtShell : public Shell {
 public:
  bool OpenUrl(const std::string& url) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) override;
  bool ProgramExists(const std::string& program) const override;
};

}  // namespace fvx
