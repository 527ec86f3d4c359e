#include "platform/RunFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace fvx {
namespace {

constexpr const char* kPrefix = "run-";

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

int OpenFolder(const std::string& path) { return ::open(path.c_str(), kFolderFlags); }

std::vector<std::string> NamesIn(int folder) {
  std::vector<std::string> names;
  const int listed = ::dup(folder);
  DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (listing == nullptr) {
    if (listed >= 0) ::close(listed);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(listing);
  return names;
}

// Everything inside the open `folder`, reached by descriptors alone: a link is removed, never
// followed, and a folder swapped for a link half-way is not entered.
void RemoveContentsAt(int folder) {
  for (const std::string& name : NamesIn(folder)) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISDIR(info.st_mode)) {
      ::unlinkat(folder, name.c_str(), 0);
      continue;
    }
    const int inner = ::openat(folder, name.c_str(), kFolderFlags);
    if (inner < 0) continue;
    RemoveContentsAt(inner);
    ::close(inner);
    ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
  }
}

// Removes the folder `name` of the open `parent` when nobody holds its lock. A folder of another
// user, or a link, is left.
bool RemoveIfUnheldAt(int parent, const std::string& name) {
  const int folder = ::openat(parent, name.c_str(), kFolderFlags);
  if (folder < 0) return false;
  struct stat info {};
  const bool ours = ::fstat(folder, &info) == 0 && info.st_uid == ::geteuid();
  const bool unheld = ours && ::flock(folder, LOCK_EX | LOCK_NB) == 0;
  if (unheld) {
    RemoveContentsAt(folder);
    ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
  }
  ::close(folder);
  return unheld;
}

void SweepAt(int privateDir) {
  for (const std::string& name : NamesIn(privateDir)) {
    if (name.starts_with(kPrefix)) RemoveIfUnheldAt(privateDir, name);
  }
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void SweepRunFolders(const std::string& privateDir) {
  const int folder = OpenFolder(privateDir);
  if (folder < 0) return;
  SweepAt(folder);
  ::close(folder);
}

// Runs start one at a time under a lock of the private folder: a sweep then never meets a
// folder that another run has made but not locked yet.
RunFolder::RunFolder(const std::string& privateDir, bool privateDirOfThisRun)
    : privateDir_(privateDir), privateDirOfThisRun_(privateDirOfThisRun) {
  if (privateDir.empty()) return;
  const int shared = OpenFolder(privateDir);
  if (shared >= 0) {
    ::flock(shared, LOCK_EX);
    SweepAt(shared);
  }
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
  const int shared = OpenFolder(privateDir_);
  if (shared < 0) return;
  RemoveIfUnheldAt(shared, NameOf(path_));
  ::close(shared);
  if (privateDirOfThisRun_) ::rmdir(privateDir_.c_str());  // only when nothing is left in it
}

}  // namespace fvx
