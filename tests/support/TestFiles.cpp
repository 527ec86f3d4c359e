/*
 * Reads whole files, and locks folders by mode bits or, for root, by the inode's immutable flag.
 */
#include "support/TestFiles.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace fvx::test {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool SetFolderLocked(const fs::path& folder, bool locked) {
  if (::geteuid() != 0) {
    // This overload throws on failure; unlocking sets 0700, whatever the mode was before.
    fs::permissions(folder, locked ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
    return true;
  }
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  // Setting replaces the whole set of flags, so the ones just read are kept but for this bit.
  flags = locked ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  if (descriptor >= 0) ::close(descriptor);
  return done;
}

}  // namespace fvx::test
