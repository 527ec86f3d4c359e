#include "core/shell/CommandLinePath.h"

namespace fvx {

std::string CommandLinePath(const std::vector<std::string>& arguments) {
  std::string path;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) path += ' ';
    path += arguments[i];
  }
  return path;
}

}  // namespace fvx
