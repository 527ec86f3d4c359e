#pragma once
// The splash window's part of the start-up: the command line taken as one project path.
#include <string>
#include <vector>

namespace fvx {

struct ProjectState;

class TLOADING {
 public:
  // The arguments taken as one path (CommandLinePath).
  TLOADING(ProjectState& state, const std::vector<std::string>& arguments);
};

}  // namespace fvx
