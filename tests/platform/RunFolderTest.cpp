/*
 * Checks the life of the folder each run makes inside a private parent folder: made and locked at
 * the start, removed at the end, and swept by a later start if its run died. A lock tells the
 * living from the dead, so a folder stays while any process holds its lock. Sweeping must also
 * spare other names, links and folders of other users.
 */
#include "platform/RunFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fvx {
namespace {

namespace fs = std::filesystem;

class RunFolderTest : public testing::Test {
 protected:
  std::string Root() const { return root.path().toStdString(); }
  // Makes a folder as a dead run would leave it: nobody holds its lock, and it has a file in it,
  // so it cannot be removed without being emptied first.
  std::string Made(const std::string& name) const {
    const std::string path = Root() + "/" + name;
    EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
    std::ofstream(path + "/FVXGRAPH1.svg") << "<svg/>";
    return path;
  }
  QTemporaryDir root;
};

TEST_F(RunFolderTest, EachRunHasAPrivateFolderOfItsOwnRemovedAtItsEnd) {
  // The paths outlive the inner block, so that the folders can be looked for after both runs have
  // ended.
  std::string first, second;
  {
    RunFolder one(Root()), two(Root());
    first = one.Path();
    second = two.Path();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(Root()));
    EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(one.Problem().empty());
    std::ofstream(first + "/FVXGRAPH1.svg") << "<svg/>";
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
}

TEST_F(RunFolderTest, NoPrivateFolderMeansNoRunFolderAndAReason) {
  RunFolder none("");
  EXPECT_TRUE(none.Path().empty());
  RunFolder missing(Root() + "/missing");
  EXPECT_TRUE(missing.Path().empty());
  EXPECT_NE(missing.Problem().find(Root() + "/missing: No such file or directory"), std::string::npos)
      << missing.Problem();
}

TEST_F(RunFolderTest, SweepRemovesTheFoldersOfRunsThatAreGoneOnly) {
  const std::string crashed = Made("run-crashed");
  const std::string other = Made("notes");
  // Constructing a run folder sweeps the parent too, so the crashed folder goes without a call to
  // SweepRunFolders.
  RunFolder live(Root());
  EXPECT_FALSE(fs::exists(crashed)) << "swept by the next start";
  const std::string crashedLater = Made("run-later");
  SweepRunFolders(Root());
  EXPECT_FALSE(fs::exists(crashedLater));
  EXPECT_TRUE(fs::exists(other)) << "not a run's folder";
  EXPECT_TRUE(fs::exists(live.Path() + "/.")) << "a run at work keeps its folder";
}

TEST_F(RunFolderTest, SweepFollowsNoLink) {
  QTemporaryDir elsewhere;
  const std::string victim = elsewhere.path().toStdString() + "/keep.txt";
  std::ofstream(victim) << "x";
  // One link poses as a run folder and another lies inside a real one. The first must be left in
  // place; the second may go with its folder, but its target must stay.
  ASSERT_EQ(::symlink(elsewhere.path().toStdString().c_str(), (Root() + "/run-link").c_str()), 0);
  const std::string crashed = Made("run-crashed");
  ASSERT_EQ(::symlink(victim.c_str(), (crashed + "/FVXGRAPH2.svg").c_str()), 0);
  SweepRunFolders(Root());
  EXPECT_FALSE(fs::exists(crashed));
  EXPECT_TRUE(fs::exists(victim));
  EXPECT_TRUE(fs::is_symlink(Root() + "/run-link"));
}

TEST_F(RunFolderTest, AChildHoldingTheLockKeepsTheFolderUntilItEnds) {
  std::string path;
  int inherited = -1;
  {
    RunFolder folder(Root());
    path = folder.Path();
    // A duplicated descriptor shares the lock of the original, so the lock outlasts the RunFolder
    // and ends only when this copy is closed.
    inherited = ::dup(folder.LockDescriptor());  // what the mail program inherits
  }
  EXPECT_TRUE(fs::exists(path));
  SweepRunFolders(Root());
  EXPECT_TRUE(fs::exists(path));
  ::close(inherited);
  SweepRunFolders(Root());
  EXPECT_FALSE(fs::exists(path));
}

// A start that has made its folder but not locked it yet holds the private folder's lock; the
// next start waits for it rather than sweeping that folder as one of a run that is gone.
TEST_F(RunFolderTest, AStartWaitsForTheStartBeforeItToLockItsFolder) {
  // The lock belongs to this opening of the folder, so it also blocks the thread below, which
  // opens the folder for itself within the same process.
  const int shared = ::open(Root().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(shared, LOCK_EX), 0);
  const std::string midway = Made("run-midway");
  std::atomic<bool> started{false};
  std::thread next([&] {
    RunFolder folder(Root());
    started = true;
  });
  // Gives the thread time to reach the lock. A start that did not wait would have swept the folder
  // and set the flag by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(fs::exists(midway)) << "swept while the start before was still at work";
  EXPECT_FALSE(started);
  ::close(shared);
  next.join();
  EXPECT_TRUE(started);
}

TEST_F(RunFolderTest, APrivateFolderOfThisRunAloneGoesWithIt) {
  const std::string own = Root() + "/ferravix-0-abcdef";
  ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
  {
    // With true as second argument the parent belongs to this run alone and is removed with it;
    // without it, as below, the parent stays.
    RunFolder folder(own, true);
    ASSERT_FALSE(folder.Path().empty());
    std::ofstream(folder.Path() + "/FVXGRAPH1.svg") << "<svg/>";
  }
  EXPECT_FALSE(fs::exists(own));
  const std::string shared = Root() + "/ferravix";
  ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
  { RunFolder folder(shared); }
  EXPECT_TRUE(fs::exists(shared)) << "a folder that other runs share stays";
}

TEST_F(RunFolderTest, AFolderOfAnotherUserIsLeftAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const std::string planted = Made("run-planted");
  // The folder has a run's name and no lock, so only its owner can keep it from being swept.
  ASSERT_EQ(::chown(planted.c_str(), 65534, 65534), 0);
  SweepRunFolders(Root());
  EXPECT_TRUE(fs::exists(planted));
}

}  // namespace
}  // namespace fvx
