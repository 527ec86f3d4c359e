#pragma once
// The shell's open verb: a web page in the desktop's browser, or a program with its arguments.
#include <string>
#include <vector>

namespace fvx {

class Shell {
 public:
  virtual ~Shell() = default;
  virtual bool OpenUrl(const std::string& url) = 0;
  // Starts a program found on PATH (or by full path) with an argument list, never through a shell.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) = 0;
  // True when the program can be found on PATH or at its full path.
  virtual bool ProgramExists(const std::string& program) const = 0;
};

}  // namespace fvx
