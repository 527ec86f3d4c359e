#pragma once
// Files and folders as the tests of saving see them: a file's bytes, and a folder that takes no
// new file.
#include <filesystem>
#include <string>

namespace fvx::test {

// The bytes of the file at `path`; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& path);

// Locks `folder` against new files, or unlocks it: read-only for a user; immutable for root,
// whom modes do not stop. False when this file system cannot.
bool SetFolderLocked(const std::filesystem::path& folder, bool locked);

}  // namespace fvx::test
