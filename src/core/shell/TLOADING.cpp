#include "core/shell/TLOADING.h"

#include <filesystem>
#include <system_error>

#include "core/state/ProjectState.h"

namespace fvx {

TLOADING::TLOADING(ProjectState& state, const std::vector<std::string>& arguments) {
  std::string joined;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) joined += ' ';
    joined += arguments[i];
  }
  state.CommandLineFile = joined;
  std::error_code error;
  state.CommandLineFileExists = !joined.empty() && std::filesystem::is_regular_file(joined, error);
}

}  // namespace fvx
