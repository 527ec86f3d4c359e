/*
 * Notes the device, inode and kind of what each descriptor refers to, then hands the call to the
 * real fsync and returns its result.
 */
#include "fsync/FsyncRecord.h"

#include <sys/stat.h>

extern "C" int __real_fsync(int descriptor);

namespace fvx::test {

std::vector<Flush>& Flushes() {
  static std::vector<Flush> flushes;
  return flushes;
}

}  // namespace fvx::test

extern "C" int __wrap_fsync(int descriptor) {
  struct stat info {};
  if (::fstat(descriptor, &info) == 0) {
    fvx::test::Flushes().push_back({info.st_dev, info.st_ino, S_ISDIR(info.st_mode)});
  }
  return __real_fsync(descriptor);
}
