/*
 * Puts the caption and extension together and places them in a folder taken from the first path
 * alone.
 */
#include "core/summary/SummaryFileName.h"

#include <filesystem>
#include <system_error>

namespace fvx {

std::string SummaryFileName(const std::vector<std::string>& paths, const std::string& caption,
                            const std::string& extension) {
  const std::filesystem::path name = caption + "." + extension;
  if (paths.empty()) return name.string();
  const std::filesystem::path first(paths.front());
  std::error_code error;
  // A first path that is no folder, or cannot be looked at, gives its parent: "/a/b.BFV" leads to
  // "/a".
  const std::filesystem::path folder = std::filesystem::is_directory(first, error) ? first : first.parent_path();
  return (folder / name).string();
}

}  // namespace fvx
