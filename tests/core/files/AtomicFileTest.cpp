#include "core/files/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/TestFiles.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

using test::FileBytes;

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
  bool SetFolderLocked(bool locked) const { return test::SetFolderLocked(folder, locked); }
  fs::path folder;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndLeavesNoHiddenFile) {
  const fs::path plant = folder / "plant.BFV";
  Write(plant, "old");
  EXPECT_EQ(ReplaceFileContents(plant.string(), "new contents"), 0);
  EXPECT_EQ(FileBytes(plant), "new contents");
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
  EXPECT_EQ(FileBytes(plant), "saved in place");
  EXPECT_NE(ReplaceFileContents((folder / "new.BFV").string(), "x"), 0) << "a new file still needs the folder";
  SetFolderLocked(false);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

// A link is written through to its target, a relative one read from the link's own folder, so a
// save from another working folder leaves no stray file there and the link stays a link.
TEST_F(AtomicFileTest, ASaveThroughALinkWritesItsTargetFromAnyWorkingFolder) {
  fs::create_directories(folder / "projects");
  fs::create_directories(folder / "links");
  fs::create_directories(folder / "work");
  Write(folder / "projects" / "plant.BFV", "old");
  fs::create_symlink("../projects/plant.BFV", folder / "links" / "relative.BFV");
  fs::create_symlink(folder / "links" / "relative.BFV", folder / "links" / "chained.BFV");
  fs::create_symlink("../projects/new.BFV", folder / "links" / "dangling.BFV");
  const fs::path before = fs::current_path();
  fs::current_path(folder / "work");
  const struct {
    std::string link, target;
  } cases[] = {
      {(folder / "links" / "relative.BFV").string(), "plant.BFV"},
      {"../links/relative.BFV", "plant.BFV"},
      {(folder / "links" / "chained.BFV").string(), "plant.BFV"},
      {"../links/dangling.BFV", "new.BFV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    EXPECT_EQ(ReplaceFileContents(c.link, "saved " + c.link), 0);
    EXPECT_EQ(FileBytes(folder / "projects" / c.target), "saved " + c.link);
    EXPECT_TRUE(fs::is_symlink(c.link));
    EXPECT_TRUE(fs::is_empty(folder / "work")) << "a stray file in the working folder";
  }
  fs::current_path(before);
}

TEST_F(AtomicFileTest, WhatIsNotARegularFileIsNotReplaced) {
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  fs::create_directories(folder / "sub");
  EXPECT_EQ(ReplaceFileContents((folder / "pipe").string(), "x"), ENOTSUP);
  EXPECT_EQ(ReplaceFileContents((folder / "sub").string(), "x"), EISDIR);
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
  EXPECT_TRUE(fs::is_empty(folder / "sub"));
}

// The attacks of another user need a second user, which only root can play.
class AtomicFileOtherUserTest : public AtomicFileTest {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's files need the tests to run as root";
  }
  static constexpr uid_t kNobody = 65534;
};

// In a folder that is sticky and writable by all, as /tmp, a link that another user planted is
// not followed; the user's own link is.
TEST_F(AtomicFileOtherUserTest, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  const fs::path shared = folder / "shared";
  fs::create_directories(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  Write(folder / "victim.BFV", "victim's project");
  fs::create_symlink(folder / "victim.BFV", shared / "planted.BFV");
  ASSERT_EQ(::lchown((shared / "planted.BFV").c_str(), kNobody, kNobody), 0);
  EXPECT_EQ(ReplaceFileContents((shared / "planted.BFV").string(), "saved"), EACCES);
  EXPECT_EQ(FileBytes(folder / "victim.BFV"), "victim's project");
  EXPECT_TRUE(fs::is_symlink(shared / "planted.BFV"));
  fs::create_symlink(folder / "victim.BFV", shared / "own.BFV");
  EXPECT_EQ(ReplaceFileContents((shared / "own.BFV").string(), "saved"), 0);
  EXPECT_EQ(FileBytes(folder / "victim.BFV"), "saved");
}

TEST_F(AtomicFileOtherUserTest, AStaleHiddenFileOfAnotherUserStays) {
  const fs::path theirs = folder / ".plant.BFV.0123456789ab.tmp";
  Write(theirs, "another user's save");
  ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
  fs::last_write_time(theirs, fs::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_EQ(ReplaceFileContents((folder / "plant.BFV").string(), "saved"), 0);
  EXPECT_TRUE(fs::exists(theirs));
}

}  // namespace
}  // namespace fvx
