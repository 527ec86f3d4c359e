#include "platform/PrivateTempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace fvx {
namespace {

std::string UidText() {
  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<unsigned long>(::geteuid()));
  return std::string(buffer, result.ptr);
}

// The XDG base directory rules: the runtime folder is the user's own and nobody else may write
// to it; a folder set by someone else's environment is not trusted with the run's files.
bool IsOwnRuntimeFolder(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
         (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

struct Refusal {
  std::string reason;  // empty when the folder is usable
  bool taken = false;  // someone else's thing (or a link) has the folder's name
};

// lstat, not stat: a symbolic link planted under the folder's name is refused, not followed.
Refusal MakePrivate(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return {std::strerror(errno)};
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {std::strerror(errno)};
  if (S_ISLNK(info.st_mode)) return {"it is a symbolic link", true};
  if (!S_ISDIR(info.st_mode)) return {"it is not a folder", true};
  if (info.st_uid != ::geteuid()) return {"it belongs to another user", true};
  if ((info.st_mode & 0077) != 0 && ::chmod(path.c_str(), 0700) != 0) return {std::strerror(errno)};
  return {};
}

PrivateFolder Refused(const std::string& path, const std::string& reason) {
  return {{}, "The private temporary folder " + path + " cannot be used: " + reason + "."};
}

}  // namespace

PrivateFolder OpenPrivateTempDir(const std::string& runtimeDir, const std::string& systemTemp) {
  if (IsOwnRuntimeFolder(runtimeDir)) {
    const std::string path = runtimeDir + "/ferravix";
    const Refusal refusal = MakePrivate(path);
    return refusal.reason.empty() ? PrivateFolder{path, {}} : Refused(path, refusal.reason);
  }
  const std::string path = systemTemp + "/ferravix-" + UidText();
  const Refusal refusal = MakePrivate(path);
  if (refusal.reason.empty()) return {path, {}};
  if (!refusal.taken) return Refused(path, refusal.reason);
  // Another user took the name first: a folder of this run alone, which nobody can take ahead.
  std::string fresh = path + "-XXXXXX";
  if (::mkdtemp(fresh.data()) == nullptr) return Refused(fresh, std::strerror(errno));
  return {fresh, {}, true};
}

std::string PrivateTempDir(const std::string& runtimeDir, const std::string& systemTemp) {
  return OpenPrivateTempDir(runtimeDir, systemTemp).path;
}

}  // namespace fvx
