/*
 * Checks which folder the program takes for its temporary files and with what access. A folder
 * inside the runtime folder comes first, then one named after the user in the system temp.
 * PrivateTempDir gives just the path, empty on refusal, while OpenPrivateTempDir also tells the
 * problem and whether the folder was made for this run alone. The tests play both parent folders
 * with a temporary one and set owners, modes and links there.
 */
#include "platform/PrivateTempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>

#include <fstream>

namespace fvx {
namespace {

// lstat reports on a link itself, not on its target, so a link in place of the folder would not
// pass for it. The mask keeps the set-id and sticky bits, so a match with 0700 also shows that
// these are off.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

std::string UidSuffix() { return "/ferravix-" + std::to_string(::geteuid()); }

class PrivateTempDirTest : public testing::Test {
 protected:
  std::string Root() const { return root.path().toStdString(); }
  QTemporaryDir root;
};

TEST_F(PrivateTempDirTest, UsesTheRuntimeFolderWhenThereIsOne) {
  const std::string path = PrivateTempDir(Root(), "/nonexistent");
  EXPECT_EQ(path, Root() + "/ferravix");
  EXPECT_EQ(ModeOf(path), 0700u);
}

TEST_F(PrivateTempDirTest, FallsBackToAFolderOfTheUserInTheSystemTemp) {
  // No runtime folder named, and one named that does not exist, have to lead to the same place.
  for (const std::string& runtime : {std::string(), Root() + "/missing"}) {
    SCOPED_TRACE(runtime);
    const std::string path = PrivateTempDir(runtime, Root());
    EXPECT_EQ(path, Root() + UidSuffix());
    EXPECT_EQ(ModeOf(path), 0700u);
  }
}

// Any access of group or others is taken away, the owner's alone kept.
TEST_F(PrivateTempDirTest, TightensAnOpenFolderOfTheUser) {
  const std::string path = Root() + "/ferravix";
  for (const mode_t mode : {0777, 0707, 0770, 0705, 0750, 0701, 0710, 0702, 0720}) {
    SCOPED_TRACE(mode);
    ::rmdir(path.c_str());
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    // mkdir takes the umask off the mode it is given, for example 0777 becomes 0755 under 022, so
    // chmod sets the exact one.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    EXPECT_EQ(PrivateTempDir(Root(), ""), path);
    EXPECT_EQ(ModeOf(path), 0700u);
  }
}

// A runtime folder that others may write to, or that is no folder of this user, could have its
// contents swapped under the run: the system temp is used instead.
TEST_F(PrivateTempDirTest, ARuntimeFolderOthersMayWriteToIsNotUsed) {
  const std::string runtime = Root() + "/runtime";
  const std::string temp = Root() + "/temp";
  ASSERT_EQ(::mkdir(temp.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
  // The last mode has the sticky bit, as a shared temp folder does, and is turned down all the
  // same.
  for (const mode_t mode : {0777, 0720, 0702, 01777}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(::chmod(runtime.c_str(), mode), 0);
    EXPECT_EQ(PrivateTempDir(runtime, temp), temp + UidSuffix());
  }
  ASSERT_EQ(::chmod(runtime.c_str(), 0755), 0);
  EXPECT_EQ(PrivateTempDir(runtime, temp), runtime + "/ferravix") << "readable by others, writable by the user alone";
  const std::string link = Root() + "/runtime-link";
  // The target has just been accepted under its own name, so it is the link alone that makes the
  // difference.
  ASSERT_EQ(::symlink(runtime.c_str(), link.c_str()), 0);
  EXPECT_EQ(PrivateTempDir(link, temp), temp + UidSuffix()) << "a link";
}

// Whatever holds the user's folder name in the system temp (a link, a file, another user's
// folder), the run gets a fresh folder of its own beside it and leaves the thing alone.
TEST_F(PrivateTempDirTest, ATakenNameInTheSystemTempGivesAFreshFolder) {
  const std::string target = Root() + "/elsewhere";
  ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
  const std::string planted = Root() + UidSuffix();
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "a symbolic link" : "a plain file");
    ::unlink(planted.c_str());
    if (link) {
      ASSERT_EQ(::symlink(target.c_str(), planted.c_str()), 0);
    } else {
      std::ofstream(planted) << "x";
    }
    const PrivateFolder folder = OpenPrivateTempDir("", Root());
    EXPECT_EQ(folder.problem, "");
    EXPECT_TRUE(folder.ofThisRun);
    EXPECT_EQ(folder.path.rfind(planted + "-", 0), 0u) << folder.path;
    // A dash and six characters follow the usual name.
    EXPECT_EQ(folder.path.size(), planted.size() + 7);
    EXPECT_EQ(ModeOf(folder.path), 0700u);
    // chmod follows links, so tightening the taken name would have changed the mode of the folder
    // it points to.
    EXPECT_EQ(ModeOf(target), 0755u);
    EXPECT_NE(OpenPrivateTempDir("", Root()).path, folder.path) << "each run its own";
  }
}

TEST_F(PrivateTempDirTest, ARefusalNamesTheFolderAndTheReason) {
  const PrivateFolder folder = OpenPrivateTempDir("", Root() + "/missing");
  EXPECT_EQ(folder.path, "");
  // The reason at the end is the system's text for a missing file: the parent does not exist, so
  // neither the usual folder nor a fresh one can be made in it.
  EXPECT_EQ(folder.problem, "The private temporary folder " + Root() + "/missing" + UidSuffix() +
                                " cannot be used: No such file or directory.");
}

TEST_F(PrivateTempDirTest, RefusesAFolderOwnedBySomeoneElse) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const std::string path = Root() + "/ferravix";
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  // Under the runtime folder a folder of another user is refused with an empty path; the second
  // half shows that the system temp gives a fresh one instead.
  EXPECT_EQ(PrivateTempDir(Root(), ""), "");
  const std::string taken = Root() + UidSuffix();
  ASSERT_EQ(::mkdir(taken.c_str(), 0700), 0);
  ASSERT_EQ(::chown(taken.c_str(), 65534, 65534), 0);
  const PrivateFolder fresh = OpenPrivateTempDir("", Root());
  EXPECT_TRUE(fresh.ofThisRun) << "in the system temp another user's folder gives way to a fresh one";
  EXPECT_EQ(fresh.path.rfind(taken + "-", 0), 0u) << fresh.path;
}

}  // namespace
}  // namespace fvx
