#include "platform/PrivateTempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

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
// Empty when the folder is usable, else the reason it is not.
std::string MakePrivate(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return std::strerror(errno);
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
  if (!S_ISDIR(info.st_mode)) return "it is not a folder";
  if (info.st_uid != ::geteuid()) return "it belongs to another user";
  if ((info.st_mode & 0077) != 0 && ::chmod(path.c_str(), 0700) != 0) return std::strerror(errno);
  return {};
}

}  // namespace

PrivateFolder OpenPrivateTempDir(const std::string& runtimeDir, const std::string& systemTemp) {
  const std::string path = IsDirectory(runtimeDir) ? runtimeDir + "/ferravix" : systemTemp + "/ferravix-" + UidText();
  const std::string reason = MakePrivate(path);
  if (reason.empty()) return {path, {}};
  return {{}, "The private temporary folder " + path + " cannot be used: " + reason + "."};
}

std::string PrivateTempDir(const std::string& runtimeDir, const std::string& systemTemp) {
  return OpenPrivateTempDir(runtimeDir, systemTemp).path;
}

}  // namespace fvx
