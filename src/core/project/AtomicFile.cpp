/*
 * Replaces a file in stages: resolve the real target, write all bytes to a temporary file beside
 * it, copy the old permissions, then rename. The target's contents stay untouched until the
 * rename, so an error before it only costs the temporary file, which is removed.
 */
#include "core/project/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace fvx {
namespace {

namespace fs = std::filesystem;

// Falls back to EIO when errno was left at 0, since 0 would read as success to the caller.
int LastError() { return errno != 0 ? errno : EIO; }

std::string RandomSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string suffix;
  for (std::uint64_t bits = generator(), i = 0; i < 12; ++i, bits >>= 4) suffix += kDigits[bits & 15];
  return suffix;
}

// Renaming over a symbolic link would replace the link itself, so its target is used; a link that
// cannot be resolved keeps the given path.
fs::path WrittenPath(const std::string& path) {
  std::error_code error;
  if (fs::is_symlink(path, error)) {
    fs::path target = fs::canonical(path, error);
    if (!error) return target;
  }
  return path;
}

// Opened exclusively under an unguessable name, so nothing planted under that name is written to.
std::FILE* CreateTemporary(const fs::path& target, std::string& name) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (folder / ("." + target.filename().string() + "." + RandomSuffix() + ".tmp")).string();
    errno = 0;
    if (std::FILE* file = std::fopen(name.c_str(), "wbx")) return file;
    // Only a name already taken is worth another try with a new suffix.
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// Closes the file even after a failed write, and reports the first error; fclose can fail by
// itself, so its result counts too.
int WriteAll(std::FILE* file, std::string_view bytes) {
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  const int writeError = written ? 0 : LastError();
  errno = 0;
  const bool closed = std::fclose(file) == 0;
  return writeError != 0 ? writeError : closed ? 0 : LastError();
}

}  // namespace

int ReplaceFileContents(const std::string& path, std::string_view bytes) {
  const fs::path target = WrittenPath(path);
  std::string temporary;
  std::FILE* file = CreateTemporary(target, temporary);
  if (file == nullptr) return LastError();
  int error = WriteAll(file, bytes);
  std::error_code status;
  if (error == 0 && fs::exists(target, status)) {
    fs::permissions(temporary, fs::status(target, status).permissions(), status);
  }
  errno = 0;
  if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = LastError();
  if (error != 0) std::remove(temporary.c_str());
  return error;
}

}  // namespace fvx
