#include "core/summary/ProjectFinder.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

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
      std::sort(files.begin(), files.end());
    } else {
      files.push_back(given);
    }
    for (std::string& file : files) {
      if (seenFiles_.insert(IdentityOf(file)).second) found_.files.push_back(std::move(file));
    }
  }

 private:
  void Problem(std::string text) { found_.problems.push_back(std::move(text)); }

  static std::string RealPath(const fs::path& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    return error ? path.lexically_normal().string() : real.string();
  }

  // What a file or folder is, whichever path reached it: its device and inode, so that neither a
  // hard link nor a symbolic link to a file already taken gives the plant a second row and doubles
  // its totals; its real path when it cannot be looked at.
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string unreachable;
    auto operator<=>(const Identity&) const = default;
  };

  static Identity IdentityOf(const std::string& path) {
    struct stat facts {};
    if (::stat(path.c_str(), &facts) != 0) return {0, 0, RealPath(path)};
    return {facts.st_dev, facts.st_ino, {}};
  }

  // Folders are searched from a list rather than by recursion, so no depth exhausts the stack.
  void Folder(const fs::path& top, std::vector<std::string>& files) {
    std::vector<fs::path> pending{top};
    while (!pending.empty()) {
      const fs::path folder = std::move(pending.back());
      pending.pop_back();
      if (!seenFolders_.insert(IdentityOf(folder.string())).second) continue;
      std::error_code error;
      fs::directory_iterator entries(folder, error);
      for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        std::error_code kind;
        if (entry.is_directory(kind)) {
          pending.push_back(entry.path());
        } else if (HasProjectExtension(entry.path().filename())) {
          files.push_back(entry.path().string());
        }
      }
      if (error) {
        Problem("The folder " + Shown(folder) + " could not be read (" + error.message() +
                "): its projects are not in the summary.");
      }
    }
  }

  FoundProjects& found_;
  // Folders by device and inode too: a real path per folder would cost one look-up per folder of
  // its depth, so a deep chain of folders would take a time that grows with the square of its depth.
  std::set<Identity> seenFolders_;
  std::set<Identity> seenFiles_;
};

}  // namespace

FoundProjects FindProjects(const std::vector<std::string>& paths) {
  FoundProjects found;
  Search search(found);
  for (const std::string& path : paths) search.Path(path);
  return found;
}

}  // namespace fvx
