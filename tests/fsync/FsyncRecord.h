#pragma once
// Every fsync the program makes in this test executable, recorded by the wrapper the link puts in
// place of the C library's (-Wl,--wrap=fsync): which file or folder, in the order made.
#include <sys/types.h>

#include <vector>

namespace fvx::test {

struct Flush {
  dev_t device;
  ino_t inode;
  bool folder;
};

std::vector<Flush>& Flushes();

}  // namespace fvx::test
