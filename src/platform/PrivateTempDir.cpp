#include "platform/PrivateTempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace fvx {
namespace {

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string UidText() {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned long>(::geteuid()));
  return std::string(buffer, result.ptr);
}

// lstat, not stat: a symbolic link planted under the folder's name is refused, not followed.
bool MakePrivate(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
  return (info.st_mode & 0077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

}  // namespace

std::string PrivateTempDir(const std::string& runtimeDir, const std::string& systemTemp) {
  const std::string path = IsDirectory(runtimeDir) ? runtimeDir + "/ferravix" : systemTemp + "/ferravix-" + UidText();
  return MakePrivate(path) ? path : std::string();
}

}  // namespace fvx
