#pragma once
// Projects whose file holds the same bytes as one met before it: a project copied into a second
// folder would otherwise count twice in the totals. Hard links and links are already found once by
// the search; these are true copies.
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

namespace fvx {

// What a file's content is known by: a SHA-256 digest of its bytes, which no two different
// project files share.
struct FileFingerprint {
  using Digest = std::array<unsigned char, 32>;
  bool read = false;
  Digest digest{};
  bool operator==(const FileFingerprint&) const = default;
};

class ProjectCopies {
 public:
  // The path of the first project met with this content, or nothing when this project is the
  // first (it is then remembered for those after it).
  std::optional<std::string> EarlierSame(const std::string& path, const FileFingerprint& content);
  // Room for this many projects at once, so a large summary never rebuilds its table as it grows.
  void Reserve(std::size_t projects) { first_.reserve(projects); }

 private:
  // A digest's bytes are evenly spread already: its first eight serve as the table's hash.
  struct DigestHash {
    std::size_t operator()(const FileFingerprint::Digest& digest) const {
      std::size_t hash;
      std::memcpy(&hash, digest.data(), sizeof hash);
      return hash;
    }
  };
  std::unordered_map<FileFingerprint::Digest, std::string, DigestHash> first_;
};

}  // namespace fvx
