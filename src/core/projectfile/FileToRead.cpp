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

int LastError() { return errno != 0 ? errno : EIO; }

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

int FileDescriptor::Close() {
  if (descriptor_ < 0) return 0;
  errno = 0;
  const int result = ::close(descriptor_);
  descriptor_ = -1;
  return result == 0 ? 0 : LastError();
}

FileToRead OpenToRead(const std::string& path) {
  FileToRead opened;
  // Without O_NONBLOCK the open of a pipe nobody writes to would wait for a writer.
  errno = 0;
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (file && ::fstat(file.get(), &status) == 0) {
    opened.type = TypeOf(status.st_mode);
    opened.size = static_cast<std::uintmax_t>(status.st_size);
    opened.file = std::move(file);
    return opened;
  }
  // What the path is, as far as can be told, decides the message: a folder that may not be
  // listed is still a folder.
  opened.openError = LastError();
  opened.type = fs::status(path, opened.typeError).type();
  return opened;
}

}  // namespace fvx
