#include "core/shell/TLOADING.h"

#include <filesystem>
#include <system_error>

#include "core/shell/CommandLinePath.h"
#include "core/state/ProjectState.h"

namespace fvx {

TLOADING::TLOADING(ProjectState& state, const std::vector<std::string>& arguments) {
  state.CommandLineFile = CommandLinePath(arguments);
  std::error_code error;
  state.CommandLineFileExists =
      !state.CommandLineFile.empty() && std::filesystem::is_regular_file(state.CommandLineFile, error);
}

}  // namespace fvx
