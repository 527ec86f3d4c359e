#pragma once
// The per-user private folder that holds each run's own folder. The runs' files have fixed names
// (graph pictures, the mail attachment), so a folder another user can write to would let them
// plant or swap those files: the folder is made mode 0700 and refused unless it is a real
// directory owned by this user.
#include <string>

namespace fvx {

struct PrivateFolder {
  std::string path;        // empty when the folder cannot be used
  std::string problem;     // why not, naming the folder: shown to the user
  bool ofThisRun = false;  // made for this run alone, to be removed when it ends
};

// `runtimeDir`/ferravix when `runtimeDir` is a folder of this user that nobody else may write
// to, else `systemTemp`/ferravix-<uid>; created when missing. When another user (or a link) has
// taken that name, a fresh folder `systemTemp`/ferravix-<uid>-XXXXXX of this run alone, so that
// nobody can keep the user from working.
PrivateFolder OpenPrivateTempDir(const std::string& runtimeDir, const std::string& systemTemp);
// The folder's path alone; empty when it cannot be made private.
std::string PrivateTempDir(const std::string& runtimeDir, const std::string& systemTemp);

}  // namespace fvx
