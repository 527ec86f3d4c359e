#include "platform/RunFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fvx {
namespace {

constexpr const char* kPrefix = "run-";

int OpenFolder(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Removes the folder when nobody holds its lock. A folder of another user, or a link, is left.
bool RemoveIfUnheld(const std::string& path) {
  const int folder = OpenFolder(path);
  if (folder < 0) return false;
  struct stat info {};
  const bool ours = ::fstat(folder, &info) == 0 && info.st_uid == ::geteuid();
  const bool unheld = ours && ::flock(folder, LOCK_EX | LOCK_NB) == 0;
  if (unheld) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);  // removes links inside, never what they point to
  }
  ::close(folder);
  return unheld;
}

std::vector<std::string> RunFolderNames(const std::string& privateDir) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(privateDir.c_str());
  if (listing == nullptr) return names;
  while (const dirent* entry = ::readdir(listing)) {
    if (std::strncmp(entry->d_name, kPrefix, std::strlen(kPrefix)) == 0) names.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  return names;
}

}  // namespace

void SweepRunFolders(const std::string& privateDir) {
  for (const std::string& name : RunFolderNames(privateDir)) RemoveIfUnheld(privateDir + "/" + name);
}

// Runs start one at a time under a lock of the private folder: a sweep then never meets a
// folder that another run has made but not locked yet.
RunFolder::RunFolder(const std::string& privateDir) {
  if (privateDir.empty()) return;
  const int shared = OpenFolder(privateDir);
  if (shared >= 0) ::flock(shared, LOCK_EX);
  SweepRunFolders(privateDir);
  Make(privateDir);
  if (shared >= 0) ::close(shared);  // lets the next run start
}

void RunFolder::Make(const std::string& privateDir) {
  std::string pattern = privateDir + "/" + kPrefix + "XXXXXX";
  // mkdtemp makes the folder exclusively, mode 0700, under a name no other run can predict.
  if (::mkdtemp(pattern.data()) == nullptr) {
    problem_ =
        "The temporary folder of this run could not be made in " + privateDir + ": " + std::strerror(errno) + ".";
    return;
  }
  lock_ = OpenFolder(pattern);
  if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    problem_ = "The temporary folder " + pattern + " could not be locked: " + std::strerror(errno) + ".";
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
    ::rmdir(pattern.c_str());
    return;
  }
  path_ = pattern;
}

RunFolder::~RunFolder() { Release(); }

void RunFolder::Release() {
  if (lock_ < 0) return;
  ::close(lock_);
  lock_ = -1;
  RemoveIfUnheld(path_);
}

}  // namespace fvx
