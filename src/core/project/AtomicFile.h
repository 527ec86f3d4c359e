#pragma once
// Replacing a file's contents so that a failure (a full disk, a write error) leaves the previous
// file whole: the bytes go to a new file in the same folder, which is then renamed over the old.
#include <string>
#include <string_view>

namespace fvx {

// 0 on success, else the system's error number; on failure the old file is untouched and the
// new one removed. A symbolic link is written through, and the old file's permissions are kept.
int ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace fvx
