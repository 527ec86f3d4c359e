#include "platform/PrivateTempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>

#include <fstream>

namespace fvx {
namespace {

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
  for (const std::string& runtime : {std::string(), Root() + "/missing"}) {
    SCOPED_TRACE(runtime);
    const std::string path = PrivateTempDir(runtime, Root());
    EXPECT_EQ(path, Root() + UidSuffix());
    EXPECT_EQ(ModeOf(path), 0700u);
  }
}

TEST_F(PrivateTempDirTest, TightensAnOpenFolderOfTheUser) {
  const std::string path = Root() + "/ferravix";
  ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0777), 0);
  EXPECT_EQ(PrivateTempDir(Root(), ""), path);
  EXPECT_EQ(ModeOf(path), 0700u);
}

TEST_F(PrivateTempDirTest, RefusesWhatAnotherUserCouldHavePlanted) {
  const std::string target = Root() + "/elsewhere";
  ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
  const std::string planted = Root() + UidSuffix();
  ASSERT_EQ(::symlink(target.c_str(), planted.c_str()), 0);
  EXPECT_EQ(PrivateTempDir("", Root()), "") << "a symbolic link";
  ASSERT_EQ(::unlink(planted.c_str()), 0);
  std::ofstream(planted) << "x";
  EXPECT_EQ(PrivateTempDir("", Root()), "") << "a plain file";
}

TEST_F(PrivateTempDirTest, ARefusalNamesTheFolderAndTheReason) {
  const std::string planted = Root() + UidSuffix();
  ASSERT_EQ(::symlink("/", planted.c_str()), 0);
  const PrivateFolder folder = OpenPrivateTempDir("", Root());
  EXPECT_EQ(folder.path, "");
  EXPECT_EQ(folder.problem, "The private temporary folder " + planted + " cannot be used: it is a symbolic link.");
}

TEST_F(PrivateTempDirTest, RefusesAFolderOwnedBySomeoneElse) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const std::string path = Root() + "/ferravix";
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  EXPECT_EQ(PrivateTempDir(Root(), ""), "");
}

}  // namespace
}  // namespace fvx
