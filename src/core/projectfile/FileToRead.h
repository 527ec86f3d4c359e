#pragma once
// Opening a file to read it: one open that never waits (not for a pipe's writer, nor for a
// device) and takes no terminal as the program's own, then a look at what was opened; only a
// plain file stays open. The path is looked at apart only when it cannot be opened, to say why.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace fvx {

// An open file descriptor, closed when it goes.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  ~FileDescriptor() { Close(); }

  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }
  // 0, or the system's error number when closing failed.
  int Close();

 private:
  int descriptor_ = -1;
};

struct FileToRead {
  FileDescriptor file;  // open when the path is no kind NotAProjectFile names and the open succeeded
  std::filesystem::file_type type = std::filesystem::file_type::none;
  std::uintmax_t size = 0;  // as the look said
  // Why the file is not open: the system's error number, and, when not even its type could be
  // told, that error as the look gave it.
  int openError = 0;
  std::error_code typeError;
};

// Why a path of this type cannot hold a project and is not kept open: a folder, a pipe, a device or
// a socket would hang a read, feed it without end or not feed it at all. Empty for a plain file,
// and for a missing one.
std::string NotAProjectFile(std::filesystem::file_type type);
FileToRead OpenToRead(const std::string& path);
// Why the text of a file cannot be a project, told from its first bytes: "it is UTF-16 text" (a
// byte-order mark, or a NUL in the first two bytes, which a project's "[FILE INFO]" never has).
// Empty when it may be one.
std::string NotProjectText(std::string_view start);

}  // namespace fvx
