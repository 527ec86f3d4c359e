#pragma once
// Opening a file to read it: once, with the open file saying what the path is, so that a pipe or
// a device is neither waited on nor read, and the type cannot change between a look and the open.
#include <cstdint>
#include <filesystem>
#include <string>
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
  FileDescriptor file;  // open whenever the open succeeded, whatever the path is
  std::filesystem::file_type type = std::filesystem::file_type::none;
  std::uintmax_t size = 0;  // as the open file said
  // When the file could not be opened: the system's error number, and why not even its type
  // could be told.
  int openError = 0;
  std::error_code typeError;
};

FileToRead OpenToRead(const std::string& path);

}  // namespace fvx
