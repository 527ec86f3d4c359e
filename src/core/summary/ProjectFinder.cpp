#include "core/summary/ProjectFinder.h"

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
    std::vector<Found> files;
    if (fs::is_directory(status)) {
      Folder(given, files);
      std::sort(files.begin(), files.end(), [](const Found& a, const Found& b) { return a.shown < b.shown; });
    } else {
      files.push_back({given, RealPath(given)});
    }
    for (Found& file : files) {
      if (seenFiles_.insert(std::move(file.real)).second) found_.files.push_back(std::move(file.shown));
    }
  }

 private:
  void Problem(std::string text) { found_.problems.push_back(std::move(text)); }

  static std::string RealPath(const fs::path& path) {
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    return error ? path.lexically_normal().string() : real.string();
  }

  // A file as reached and as it really is, to take each file once.
  struct Found {
    std::string shown, real;
  };

  // Folders are searched from a list rather than by recursion, so no depth exhausts the stack.
  // Only a link needs its own look-up of where it leads; a plain entry lies in its folder.
  void Folder(const fs::path& top, std::vector<Found>& files) {
    std::vector<fs::path> pending{top};
    while (!pending.empty()) {
      const fs::path folder = std::move(pending.back());
      pending.pop_back();
      const std::string real = RealPath(folder);
      if (!seenFolders_.insert(real).second) continue;
      std::error_code error;
      fs::directory_iterator entries(folder, error);
      for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        std::error_code kind;
        if (entry.is_directory(kind)) {
          pending.push_back(entry.path());
        } else if (HasProjectExtension(entry.path().filename())) {
          const bool link = entry.is_symlink(kind);
          files.push_back({entry.path().string(),
                           link ? RealPath(entry.path()) : (fs::path(real) / entry.path().filename()).string()});
        }
      }
      if (error) {
        Problem("The folder " + Shown(folder) + " could not be read (" + error.message() +
                "): its projects are not in the summary.");
      }
    }
  }

  FoundProjects& found_;
  std::set<std::string> seenFolders_, seenFiles_;
};

}  // namespace

FoundProjects FindProjects(const std::vector<std::string>& paths) {
  FoundProjects found;
  Search search(found);
  for (const std::string& path : paths) search.Path(path);
  return found;
}

}  // namespace fvx
