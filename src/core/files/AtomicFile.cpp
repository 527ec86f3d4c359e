#include "core/files/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>

#include "core/files/FallbackCopy.h"
#include "core/files/OutputTarget.h"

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

// A rename is only lasting once the folder's entry is on the disk too.
void FlushFolder(const fs::path& path) {
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

int WriteInPlaceKeepingACopy(const fs::path& target, std::string_view bytes) {
  const FallbackCopy copy(target.string());
  const int error = WriteInPlace(target, bytes);
  if (error == 0) copy.Remove();
  return error;
}

// Keeps the old file's permissions: the user's umask applies to a file that is new.
int KeepPermissions(int file, const fs::path& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return 0;
  return ::fchmod(file, info.st_mode & 07777) == 0 ? 0 : LastError();
}

// One file written beside its target under a hidden name, waiting for its rename.
struct Staged {
  fs::path target;
  std::string temporary;
  std::string_view bytes;
};

int Stage(Staged& file) {
  RemoveStaleTemporaries(file.target);
  errno = 0;
  const int descriptor = CreateTemporary(file.target, file.temporary);
  if (descriptor < 0) {
    file.temporary.clear();
    return LastError();
  }
  int error = KeepPermissions(descriptor, file.target);
  if (error == 0) error = WriteAll(descriptor, file.bytes);
  return Closed(descriptor, error);
}

constexpr int kHeldSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
volatile std::sig_atomic_t heldSignal = 0;

extern "C" void HoldSignal(int signal) { heldSignal = signal; }

// SIGTERM, SIGINT, SIGHUP and SIGQUIT wait while the files take their places, so that a run
// stopped by one still leaves a whole set. A signal mask would hold them for this thread only,
// and the toolkit's other threads would take them: the process's own actions are swapped for one
// that notes the signal, which is raised again once the old actions are back.
class CatchableSignalsHeld {
 public:
  CatchableSignalsHeld() {
    struct sigaction holding {};
    holding.sa_handler = HoldSignal;
    sigemptyset(&holding.sa_mask);
    for (std::size_t n = 0; n < std::size(kHeldSignals); ++n) {
      ::sigaction(kHeldSignals[n], nullptr, &before_[n]);
      if (before_[n].sa_handler != SIG_IGN) ::sigaction(kHeldSignals[n], &holding, nullptr);
    }
  }
  ~CatchableSignalsHeld() {
    for (std::size_t n = 0; n < std::size(kHeldSignals); ++n) ::sigaction(kHeldSignals[n], &before_[n], nullptr);
    if (const int signal = heldSignal) {
      heldSignal = 0;
      ::raise(signal);
    }
  }
  CatchableSignalsHeld(const CatchableSignalsHeld&) = delete;
  CatchableSignalsHeld& operator=(const CatchableSignalsHeld&) = delete;

 private:
  struct sigaction before_[std::size(kHeldSignals)]{};
};

int Rename(const Staged& file) {
  errno = 0;
  return std::rename(file.temporary.c_str(), file.target.c_str()) == 0 ? 0 : LastError();
}

// The first file's old version goes before the others change and its new one comes last.
int PutInPlace(std::vector<Staged>& files) {
  errno = 0;
  if (files.size() > 1 && ::unlink(files.front().target.c_str()) != 0 && errno != ENOENT) return LastError();
  for (std::size_t n = files.size(); n-- > 1;) {
    if (const int error = Rename(files[n])) return error;
    files[n].temporary.clear();
  }
  if (const int error = Rename(files.front())) return error;
  files.front().temporary.clear();
  return 0;
}

void FlushFolders(const std::vector<Staged>& files) {
  std::set<fs::path> folders;
  for (const Staged& file : files) folders.insert(FolderOf(file.target));
  for (const fs::path& folder : folders) FlushFolder(folder);
}

void RemoveLeftovers(const std::vector<Staged>& files) {
  for (const Staged& file : files) {
    if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
  }
}

// When no folder takes a new file but every file may be written, each is written in place.
int WriteAllInPlace(const std::vector<Staged>& files, int createError) {
  for (const Staged& file : files) {
    if (!MayWriteInPlace(file.target, createError)) return createError;
  }
  for (const Staged& file : files) {
    if (const int error = WriteInPlaceKeepingACopy(file.target, file.bytes)) return error;
  }
  return 0;
}

}  // namespace

int ReplaceFilesTogether(const std::vector<FileContents>& contents) {
  std::vector<Staged> files;
  for (const FileContents& content : contents) {
    const OutputTarget target = ResolveOutputTarget(content.path);
    if (target.refusal != OutputRefusal::None) return RefusalError(target.path, target.refusal);
    files.push_back({target.path, {}, content.bytes});
  }
  for (Staged& file : files) {
    const int error = Stage(file);
    if (error == 0) continue;
    RemoveLeftovers(files);
    return file.temporary.empty() ? WriteAllInPlace(files, error) : error;
  }
  // One thread at a time swaps the process's signal actions, or one would keep the other's.
  static std::mutex swapping;
  const std::lock_guard<std::mutex> oneAtATime(swapping);
  const CatchableSignalsHeld held;
  const int error = PutInPlace(files);
  RemoveLeftovers(files);
  if (error == 0) FlushFolders(files);
  return error;
}

int ReplaceFileContents(const std::string& path, std::string_view bytes) {
  return ReplaceFilesTogether({{path, bytes}});
}

}  // namespace fvx
