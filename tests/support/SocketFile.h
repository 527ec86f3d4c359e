#pragma once
// A socket's file in the file system, to test what the program says of one: it is no file a
// project can be read from.
#include <string>

namespace fvx::test {

// True when the socket's file was made at `path`.
bool MakeSocketFile(const std::string& path);

}  // namespace fvx::test
