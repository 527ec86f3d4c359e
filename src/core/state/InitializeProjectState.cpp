/*
 * Fills the folders and number separators of the shared state from what the system reports; when
 * the temporary folder is empty, the system's reason is kept beside it.
 */
#include "core/state/InitializeProjectState.h"

#include <string>

#include "core/platform/System.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

std::string WithoutTrailingSlash(std::string path) {
  // The root "/" keeps its only slash.
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string DirectoryOf(const std::string& file) {
  const auto slash = file.rfind('/');
  if (slash == std::string::npos) return {};
  return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace

void InitializeProjectState(ProjectState& state, const System& system) {
  state.ExeDir = WithoutTrailingSlash(DirectoryOf(system.ExecutablePath()));
  state.TempDir = WithoutTrailingSlash(system.TempPath());
  state.TempDirProblem = state.TempDir.empty() ? system.TempPathProblem() : std::string();
  const char decimal = system.DecimalSeparator();
  if (decimal != '\0') {
    state.DecimalChar = decimal;
    state.ThousandChar = system.ThousandSeparator();
  }
  // The pair is replaced together: with "," as decimal and no thousands separator, changing only
  // the latter to "," would make both the same.
  if (state.ThousandChar == '\0' || state.DecimalChar == state.ThousandChar) {
    state.DecimalChar = '.';
    state.ThousandChar = ',';
  }
}

}  // namespace fvx
