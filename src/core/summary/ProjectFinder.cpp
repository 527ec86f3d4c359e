#include "core/summary/ProjectFinder.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/summary/InShares.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

bool HasProjectExtension(const fs::path& name) {
  const std::string extension = name.extension().string();
  return extension.size() == 4 && extension[0] == '.' && (extension[1] | 0x20) == 'b' && (extension[2] | 0x20) == 'f' &&
         (extension[3] | 0x20) == 'v';
}

std::string Shown(const fs::path& path) { return Utf8Replaced(path.string()); }

// What a file or folder is, whichever path reached it: its device and inode, so that neither a
// hard link nor a symbolic link to a file already taken gives the plant a second row and doubles
// its totals; its real path when it cannot be looked at.
struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  std::string unreachable;
  bool operator==(const Identity&) const = default;
};

struct IdentityHash {
  std::size_t operator()(const Identity& identity) const {
    return std::hash<std::string>()(identity.unreachable) ^ (std::size_t{identity.device} * 0x9E3779B97F4A7C15ull) ^
           std::size_t{identity.inode};
  }
};

std::string RealPath(const fs::path& path) {
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  return error ? path.lexically_normal().string() : real.string();
}

Identity IdentityOf(const std::string& path) {
  struct stat facts {};
  if (::stat(path.c_str(), &facts) != 0) return {0, 0, RealPath(path)};
  return {facts.st_dev, facts.st_ino, {}};
}

// What reading one folder found.
struct FolderRead {
  std::vector<std::pair<fs::path, Identity>> folders;  // each with what it is
  std::vector<std::string> files;
  std::error_code error;
};

FolderRead Read(const fs::path& folder) {
  FolderRead read;
  fs::directory_iterator entries(folder, read.error);
  for (; !read.error && entries != fs::directory_iterator(); entries.increment(read.error)) {
    const fs::directory_entry& entry = *entries;
    std::error_code kind;
    if (entry.is_directory(kind)) {
      read.folders.emplace_back(entry.path(), IdentityOf(entry.path().string()));
    } else if (HasProjectExtension(entry.path().filename())) {
      read.files.push_back(entry.path().string());
    }
  }
  return read;
}

class Search {
 public:
  explicit Search(FoundProjects& found) : found_(found) {}

  void Path(const std::string& given) {
    std::error_code error;
    const fs::file_status status = fs::status(given, error);
    if (!fs::exists(status)) {
      Problem("The path " + Shown(given) + " does not exist: it was not searched.");
      return;
    }
    std::vector<std::string> files;
    if (fs::is_directory(status)) {
      Folder(given, files);
      SortInShares(files, 4096);
    } else {
      files.push_back(given);
    }
    std::vector<Identity> identities(files.size());
    InShares(files.size(), 256, [&](std::size_t begin, std::size_t end) {
      for (std::size_t f = begin; f < end; ++f) identities[f] = IdentityOf(files[f]);
    });
    seenFiles_.reserve(seenFiles_.size() + files.size());
    for (std::size_t f = 0; f < files.size(); ++f) {
      if (seenFiles_.insert(std::move(identities[f])).second) found_.files.push_back(std::move(files[f]));
    }
  }

 private:
  void Problem(std::string text) { found_.problems.push_back(std::move(text)); }

  // Folders are searched a depth at a time, the folders of one depth side by side on several
  // threads, rather than by recursion, so no depth exhausts the stack. A folder reached twice is
  // searched through the first of its paths in path order at the least depth, whatever order the
  // threads finish in.
  void Folder(const std::string& top, std::vector<std::string>& files) {
    // Paths, not texts: a text would be taken apart again at every depth of a deep chain.
    std::vector<fs::path> depth;
    if (seenFolders_.insert(IdentityOf(top)).second) depth.push_back(top);
    while (!depth.empty()) {
      std::vector<FolderRead> reads(depth.size());
      InShares(depth.size(), 4, [&](std::size_t begin, std::size_t end) {
        for (std::size_t f = begin; f < end; ++f) reads[f] = Read(depth[f]);
      });
      std::vector<std::pair<fs::path, Identity>> below;
      for (std::size_t f = 0; f < depth.size(); ++f) {
        FolderRead& read = reads[f];
        if (read.error) {
          Problem("The folder " + Shown(depth[f]) + " could not be read (" + read.error.message() +
                  "): its projects are not in the summary.");
        }
        std::move(read.files.begin(), read.files.end(), std::back_inserter(files));
        std::move(read.folders.begin(), read.folders.end(), std::back_inserter(below));
      }
      std::sort(below.begin(), below.end(),
                [](const auto& a, const auto& b) { return a.first.native() < b.first.native(); });
      depth.clear();
      for (auto& [path, identity] : below) {
        if (seenFolders_.insert(std::move(identity)).second) depth.push_back(std::move(path));
      }
    }
  }

  FoundProjects& found_;
  // Folders by device and inode too: a real path per folder would cost one look-up per folder of
  // its depth, so a deep chain of folders would take a time that grows with the square of its depth.
  std::unordered_set<Identity, IdentityHash> seenFolders_;
  std::unordered_set<Identity, IdentityHash> seenFiles_;
};

}  // namespace

FoundProjects FindProjects(const std::vector<std::string>& paths) {
  FoundProjects found;
  Search search(found);
  for (const std::string& path : paths) search.Path(path);
  return found;
}

}  // namespace fvx
