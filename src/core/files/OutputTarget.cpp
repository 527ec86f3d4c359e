/*
 * Follows the links at a path one by one until it meets a regular file, a free name or a reason to
 * refuse. Only the last part of the path is examined this way; links among its folders are
 * followed by the system. RefusalError and RefusalReason turn the refusal into an error number or
 * a text.
 */
#include "core/files/OutputTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace fvx {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

// A bare name has an empty parent path, which stat would reject, so "." stands for the working
// folder.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

bool PlantedByAnother(const fs::path& link, const struct stat& info) {
  struct stat folder {};
  if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
  // Both bits are needed: a folder of mode 1777 counts as shared, one of mode 0777 does not.
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && info.st_uid != ::geteuid() && info.st_uid != folder.st_uid;
}

}  // namespace

OutputTarget ResolveOutputTarget(const std::string& path) {
  fs::path current = path;
  // The extra round looks at what the 40th link points to; a 41st link ends in LinkLoop.
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info {};
    // A link to a missing file ends here too, with the name it points to, so the link itself
    // stays.
    if (::lstat(current.c_str(), &info) != 0) return {current.string(), OutputRefusal::None};  // a new file
    if (S_ISREG(info.st_mode)) return {current.string(), OutputRefusal::None};
    if (!S_ISLNK(info.st_mode)) return {current.string(), OutputRefusal::NotRegular};
    if (PlantedByAnother(current, info)) return {current.string(), OutputRefusal::ForeignLink};
    std::error_code error;
    const fs::path target = fs::read_symlink(current, error);
    if (error) return {current.string(), OutputRefusal::LinkLoop};
    // A relative link points from its own folder, not from the working folder.
    current = target.is_absolute() ? target : FolderOf(current) / target;
  }
  return {path, OutputRefusal::LinkLoop};
}

int RefusalError(const std::string& path, OutputRefusal refusal) {
  struct stat info {};
  switch (refusal) {
    case OutputRefusal::None: return 0;
    // A path that is gone by now gives ENOTSUP, like a device or a pipe.
    case OutputRefusal::NotRegular: return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? EISDIR : ENOTSUP;
    case OutputRefusal::ForeignLink: return EACCES;
    case OutputRefusal::LinkLoop: return ELOOP;
  }
  return EINVAL;
}

std::string RefusalReason(OutputRefusal refusal) {
  switch (refusal) {
    case OutputRefusal::None: return {};
    case OutputRefusal::NotRegular: return "it is not a regular file (a folder, a device, a pipe or a socket)";
    case OutputRefusal::ForeignLink: return "it is a link of another user in a shared folder, which is not followed";
    case OutputRefusal::LinkLoop: return "its links do not end in a file";
  }
  return {};
}

bool SameFile(const std::string& first, const std::string& second) {
  struct stat a {
  }, b{};
  // Inode numbers are unique only within a device, so both are compared. Two hard links to one
  // file match; a missing file matches nothing, not even itself.
  return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace fvx
