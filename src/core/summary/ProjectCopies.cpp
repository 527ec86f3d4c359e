#include "core/summary/ProjectCopies.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>

namespace fvx {
namespace {

std::optional<std::string> Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

FileFingerprint FingerprintOf(const std::string& path) {
  const auto bytes = Content(path);
  if (!bytes) return {};
  return {true, bytes->size(), std::hash<std::string_view>{}(*bytes)};
}

bool SameContent(const std::string& path, const std::string& other) {
  const auto a = Content(path);
  return a && a == Content(other);
}

std::optional<std::string> ProjectCopies::EarlierSame(const std::string& path, const FileFingerprint& content) {
  if (!content.read) return std::nullopt;
  const auto [from, to] = first_.equal_range(content);
  for (auto it = from; it != to; ++it) {
    if (it->second == path) return std::nullopt;  // the file itself, given twice
    if (SameContent(path, it->second)) return it->second;
  }
  first_.emplace(content, path);
  return std::nullopt;
}

}  // namespace fvx
