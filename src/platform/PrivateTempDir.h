#pragma once
// The program's own temporary folder. Its files have fixed names (graph pictures, the mail
// attachment), so a folder another user can write to would let them plant or swap those files:
// the folder is made mode 0700 and refused unless it is a real directory owned by this user.
#include <string>

namespace fvx {

// `runtimeDir`/ferravix when `runtimeDir` names an existing directory, else
// `systemTemp`/ferravix-<uid>; created when missing. Empty when the folder cannot be made private.
std::string PrivateTempDir(const std::string& runtimeDir, const std::string& systemTemp);

}  // namespace fvx
