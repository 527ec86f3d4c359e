/*
 * Opens a path once and works out what kind of thing it is. After a successful open, OpenToRead
 * asks the descriptor and not the path for type and size, so both belong to the very file that
 * will be read. A kind that NotAProjectFile has a reason against is closed again at once.
 * NotProjectText comes later, on the first bytes a caller has read.
 */
#include "core/projectfile/FileToRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fvx {
namespace {

namespace fs = std::filesystem;

fs::file_type TypeOf(mode_t mode) {
  if (S_ISREG(mode)) return fs::file_type::regular;
  if (S_ISDIR(mode)) return fs::file_type::directory;
  if (S_ISFIFO(mode)) return fs::file_type::fifo;
  if (S_ISCHR(mode)) return fs::file_type::character;
  if (S_ISBLK(mode)) return fs::file_type::block;
  if (S_ISSOCK(mode)) return fs::file_type::socket;
  return fs::file_type::unknown;
}

// A failure that left errno at 0 becomes EIO, since 0 would pass for success.
int LastError() { return errno != 0 ? errno : EIO; }

}  // namespace

std::string NotAProjectFile(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory: return "it is a folder";
    case fs::file_type::fifo: return "it is a pipe (FIFO)";
    case fs::file_type::character:
    case fs::file_type::block: return "it is a device file";
    case fs::file_type::socket: return "it is a socket";
    default: return {};
  }
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

// A second call finds -1 and answers 0, so the destructor may follow an explicit Close. The number
// is forgotten even when closing failed: it may soon belong to another file.
int FileDescriptor::Close() {
  if (descriptor_ < 0) return 0;
  errno = 0;
  const int result = ::close(descriptor_);
  descriptor_ = -1;
  return result == 0 ? 0 : LastError();
}

std::string NotProjectText(std::string_view start) {
  if (start.size() < 2) return {};
  const auto first = static_cast<unsigned char>(start[0]);
  const auto second = static_cast<unsigned char>(start[1]);
  const bool byteOrderMark = (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
  // Without a mark, "[" in UTF-16 is 5B 00 or 00 5B, so either byte may be the NUL.
  return byteOrderMark || first == 0 || second == 0 ? "it is UTF-16 text" : std::string();
}

FileToRead OpenToRead(const std::string& path) {
  FileToRead opened;
  errno = 0;
  opened.file = FileDescriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (!opened.file) {
    // A socket cannot be opened at all: the look at the path tells it, and a missing file, apart.
    opened.openError = LastError();
    if (::stat(path.c_str(), &status) != 0) {
      opened.typeError.assign(LastError(), std::generic_category());
      // ENOTDIR means a plain file stands where the path needs a folder, so nothing can be there
      // either.
      const bool missing = opened.typeError.value() == ENOENT || opened.typeError.value() == ENOTDIR;
      opened.type = missing ? fs::file_type::not_found : fs::file_type::none;
      return opened;
    }
  } else if (::fstat(opened.file.get(), &status) != 0) {
    opened.openError = LastError();
    opened.file = FileDescriptor();
    return opened;
  }
  opened.type = TypeOf(status.st_mode);
  opened.size = static_cast<std::uintmax_t>(status.st_size);
  if (!NotAProjectFile(opened.type).empty()) opened.file = FileDescriptor();
  return opened;
}

}  // namespace fvx
