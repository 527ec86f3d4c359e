#pragma once
// Projects whose file holds the same bytes as one met before it: a project copied into a second
// folder would otherwise count twice in the totals. Hard links and links are already found once by
// the search; these are true copies.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace fvx {

// What a file's content is known by, cheaply: its length and a hash of its bytes. Two files with
// equal fingerprints are compared byte by byte before one is called a copy.
struct FileFingerprint {
  bool read = false;
  std::uintmax_t size = 0;
  std::size_t hash = 0;
  bool operator==(const FileFingerprint&) const = default;
};

FileFingerprint FingerprintOf(const std::string& path);
bool SameContent(const std::string& path, const std::string& other);

class ProjectCopies {
 public:
  // The path of the first project met with this content, or nothing when this project is the
  // first (it is then remembered for those after it).
  std::optional<std::string> EarlierSame(const std::string& path, const FileFingerprint& content);

 private:
  struct FingerprintHash {
    std::size_t operator()(const FileFingerprint& f) const { return f.hash ^ static_cast<std::size_t>(f.size); }
  };
  std::unordered_multimap<FileFingerprint, std::string, FingerprintHash> first_;
};

}  // namespace fvx
