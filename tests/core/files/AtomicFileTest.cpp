#include "core/files/AtomicFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fvx {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class AtomicFileTest : public testing::Test {
 protected:
  AtomicFileTest() : folder(fs::path(testing::TempDir()) / ("atomic_" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~AtomicFileTest() override {
    SetFolderLocked(false);
    fs::remove_all(folder);
  }
  void Write(const fs::path& path, const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
  // A folder that takes no new file: read-only for a user; immutable for root, whom modes do not stop.
  bool SetFolderLocked(bool locked) {
    if (::geteuid() != 0) {
      fs::permissions(folder, locked ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
      return true;
    }
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool done = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = locked ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return done;
  }
  fs::path folder;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndLeavesNoHiddenFile) {
  const fs::path plant = folder / "plant.BFV";
  Write(plant, "old");
  EXPECT_EQ(ReplaceFileContents(plant.string(), "new contents"), 0);
  EXPECT_EQ(Contents(plant), "new contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// A save killed between writing and renaming leaves its hidden file; the next save of that file
// clears it, but not one so young that another run may still be writing it, nor anyone else's.
TEST_F(AtomicFileTest, HiddenFilesOfAKilledSaveGoWithTheNextSave) {
  const fs::path plant = folder / "plant.BFV";
  const struct {
    std::string name;
    bool old, removed;
  } cases[] = {
      {".plant.BFV.0123456789ab.tmp", true, true},
      {".plant.BFV.ba9876543210.tmp", false, false},
      {".other.BFV.0123456789ab.tmp", true, false},
      {".plant.BFV.notasuffix00.tmp", true, false},
      {"plant.BFV.bak", true, false},
  };
  for (const auto& c : cases) {
    Write(folder / c.name, "half a project");
    if (c.old) fs::last_write_time(folder / c.name, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  ASSERT_EQ(ReplaceFileContents(plant.string(), "saved"), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fs::exists(folder / c.name), !c.removed);
  }
}

TEST_F(AtomicFileTest, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace) {
  const fs::path plant = folder / "plant.BFV";
  Write(plant, "an older and much longer project text");
  if (!SetFolderLocked(true)) GTEST_SKIP() << "this file system cannot lock the folder";
  EXPECT_EQ(ReplaceFileContents(plant.string(), "saved in place"), 0);
  EXPECT_EQ(Contents(plant), "saved in place");
  EXPECT_NE(ReplaceFileContents((folder / "new.BFV").string(), "x"), 0) << "a new file still needs the folder";
  SetFolderLocked(false);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

}  // namespace
}  // namespace fvx
