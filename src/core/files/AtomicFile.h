#pragma once
// Replacing a file's contents as trusted programs do, so that a full disk or a power cut leaves
// the previous file whole: the bytes go to a new hidden file in the same folder, are flushed to
// the disk, and the new file is renamed over the old; then the folder is flushed too.
#include <string>
#include <string_view>
#include <vector>

namespace fvx {

// 0 on success, else the system's error number; on failure the old file is untouched and the
// new one removed. A symbolic link is written through (see OutputTarget.h for the links that are
// not), and the old file's permissions are kept; a folder, a device or a pipe is not replaced.
// When the folder allows no new file but the file itself may be written, the file is written in
// place, its room claimed first so that a full disk changes nothing, and a copy of the old file
// kept meanwhile (see FallbackCopy). Hidden files a killed save of the same file left behind are
// removed.
int ReplaceFileContents(const std::string& path, std::string_view bytes);

struct FileContents {
  std::string path;
  std::string_view bytes;
};

// Files that belong together, such as the pages of one picture export: every one is written
// whole beside its name before any takes its place. The first is put in place last, and its old
// file is removed before the others change, so that whenever the first is there, the others
// beside it are of the same write, even when the run is killed half-way.
int ReplaceFilesTogether(const std::vector<FileContents>& files);

}  // namespace fvx
