#include "core/files/FallbackCopy.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TestFiles.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

// The copy is the old file byte for byte, readable by the user alone, beside it, and gone once
// the write it guarded is done.
TEST(FallbackCopyTest, KeepsTheOldFileBesideItUntilRemoved) {
  const fs::path folder = fs::path(testing::TempDir()) / ("fallback_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string old(100000, 'p');
  std::ofstream(folder / "plant.BFV", std::ios::binary) << old;
  {
    const FallbackCopy copy((folder / "plant.BFV").string());
    ASSERT_FALSE(copy.Path().empty());
    EXPECT_EQ(fs::path(copy.Path()).parent_path(), folder);
    EXPECT_EQ(test::FileBytes(copy.Path()), old);
    struct stat info {};
    ASSERT_EQ(::stat(copy.Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    copy.Remove();
    EXPECT_FALSE(fs::exists(copy.Path()));
  }
  EXPECT_TRUE(FallbackCopy((folder / "missing.BFV").string()).Path().empty());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace fvx
