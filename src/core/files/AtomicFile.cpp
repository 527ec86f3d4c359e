#include "core/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>

namespace fvx {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSuffixDigits = 12;
// A hidden file younger than this may belong to a save still at work in another run.
constexpr std::time_t kStaleSeconds = 60;

int LastError() { return errno != 0 ? errno : EIO; }

std::string RandomSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string suffix;
  for (std::uint64_t bits = generator(), i = 0; i < kSuffixDigits; ++i, bits >>= 4) suffix += kDigits[bits & 15];
  return suffix;
}

fs::path WrittenPath(const std::string& path) {
  std::error_code error;
  if (fs::is_symlink(path, error)) {
    fs::path target = fs::canonical(path, error);
    if (!error) return target;
  }
  return path;
}

fs::path FolderOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

std::string HiddenPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

bool IsHiddenTemporary(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kSuffixDigits + 4 || !name.starts_with(prefix) || !name.ends_with(".tmp"))
    return false;
  for (std::size_t i = prefix.size(); i < prefix.size() + kSuffixDigits; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  }
  return true;
}

// The hidden files of saves of this file that were killed before their rename.
void RemoveStaleTemporaries(const fs::path& target) {
  const std::string prefix = HiddenPrefix(target);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(FolderOf(target), error)) {
    const std::string path = entry.path().string();
    struct stat info {};
    if (!IsHiddenTemporary(entry.path().filename().string(), prefix) || ::lstat(path.c_str(), &info) != 0) continue;
    if (S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && std::time(nullptr) - info.st_mtime >= kStaleSeconds) {
      ::unlink(path.c_str());
    }
  }
}

// Opened exclusively under an unguessable name, so nothing planted under that name is written to.
int CreateTemporary(const fs::path& target, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (FolderOf(target) / (HiddenPrefix(target) + RandomSuffix() + ".tmp")).string();
    const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

int WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return LastError();
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(file) == 0 ? 0 : LastError();
}

int Closed(int file, int error) {
  errno = 0;
  const bool closed = ::close(file) == 0;
  return error != 0 ? error : closed ? 0 : LastError();
}

// The rename is only lasting once the folder's entry is on the disk too.
void FlushFolder(const fs::path& target) {
  const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

// The direct-write fallback for a folder that takes no new file: the room is claimed before the
// first byte changes, so a full disk leaves the old contents.
int WriteInPlace(const fs::path& target, std::string_view bytes) {
  const int file = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (file < 0) return LastError();
  int error = ::posix_fallocate(file, 0, static_cast<off_t>(bytes.size()));
  if (error == EOPNOTSUPP || error == EINVAL) error = 0;  // a file system that cannot claim room ahead
  if (error == 0) error = WriteAll(file, bytes);
  if (error == 0 && ::ftruncate(file, static_cast<off_t>(bytes.size())) != 0) error = LastError();
  if (error == 0 && ::fsync(file) != 0) error = LastError();
  return Closed(file, error);
}

bool MayWriteInPlace(const fs::path& target, int createError) {
  struct stat info {};
  return (createError == EACCES || createError == EPERM) && ::lstat(target.c_str(), &info) == 0 &&
         S_ISREG(info.st_mode) && ::access(target.c_str(), W_OK) == 0;
}

// Keeps the old file's permissions: the user's umask applies to a file that is new.
int KeepPermissions(int file, const fs::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return 0;
  return ::fchmod(file, info.st_mode & 07777) == 0 ? 0 : LastError();
}

}  // namespace

int ReplaceFileContents(const std::string& path, std::string_view bytes) {
  const fs::path target = WrittenPath(path);
  RemoveStaleTemporaries(target);
  std::string temporary;
  errno = 0;
  const int file = CreateTemporary(target, temporary);
  if (file < 0) {
    const int error = LastError();
    return MayWriteInPlace(target, error) ? WriteInPlace(target, bytes) : error;
  }
  int error = KeepPermissions(file, target);
  if (error == 0) error = WriteAll(file, bytes);
  error = Closed(file, error);
  errno = 0;
  if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
  if (error != 0) {
    ::unlink(temporary.c_str());
    return error;
  }
  FlushFolder(target);
  return 0;
}

}  // namespace fvx
