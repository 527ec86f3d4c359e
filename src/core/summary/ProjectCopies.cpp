#include "core/summary/ProjectCopies.h"

namespace fvx {

std::optional<std::string> ProjectCopies::EarlierSame(const std::string& path, const FileFingerprint& content) {
  if (!content.read) return std::nullopt;
  const auto [first, added] = first_.try_emplace(content.digest, path);
  if (added || first->second == path) return std::nullopt;  // the first, or the file itself given twice
  return first->second;
}

}  // namespace fvx
