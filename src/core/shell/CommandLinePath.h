#pragma once
// The project a command line names: every argument joined by single blanks, so that an unquoted
// path with blanks arrives whole. The desktop start and the headless commands read it alike.
#include <string>
#include <vector>

namespace fvx {

std::string CommandLinePath(const std::vector<std::string>& arguments);

}  // namespace fvx
