#pragma once
// Replacing a file's contents as trusted programs do, so that a full disk or a power cut leaves
// the previous file whole: the bytes go to a new hidden file in the same folder, are flushed to
// the disk, and the new file is renamed over the old; then the folder is flushed too.
#include <string>
#include <string_view>

namespace fvx {

// 0 on success, else the system's error number; on failure the old file is untouched and the
// new one removed. A symbolic link is written through, and the old file's permissions are kept.
// When the folder allows no new file but the file itself may be written, the file is written in
// place, its room claimed first so that a full disk changes nothing. Hidden files a killed save
// of the same file left behind are removed.
int ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace fvx
