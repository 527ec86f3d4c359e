#pragma once
// A socket's file in the file system, which no open for reading succeeds on, to test what the
// program says of a path it cannot open though it can tell what it is.
#include <string>

namespace fvx::test {

// True when the socket's file was made at `path`.
bool MakeSocketFile(const std::string& path);

}  // namespace fvx::test
