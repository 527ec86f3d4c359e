#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/summary/ProjectFinder.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

class ProjectFinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("ferravix-finder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(root_ / "locked", fs::perms::owner_all, ignored);
    fs::remove_all(root_);
  }
  std::string File(const std::string& relative) {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "[APPLICATION]\r\nFAN\r\n";
    return path.string();
  }
  std::string At(const std::string& relative) const { return (root_ / relative).string(); }

  fs::path root_;
};

TEST_F(ProjectFinderTest, FindsProjectFilesOfAnyLetterCaseInPathOrder) {
  File("b/pump.bfv");
  File("a/fan.BFV");
  File("a b/Fan.Bfv");
  File("a/notes.txt");
  File("a/fan.BFV.bak");
  File("a/fan.BFV~");
  File("a/.#fan.BFV#");
  File("a/deeper/still/deep.bFv");
  const FoundProjects found = FindProjects({root_.string()});
  EXPECT_EQ(found.files, (std::vector<std::string>{At("a b/Fan.Bfv"), At("a/deeper/still/deep.bFv"), At("a/fan.BFV"),
                                                   At("b/pump.bfv")}));
  EXPECT_TRUE(found.problems.empty());
}

// A file named as a path is taken whatever its name; the paths keep the order they were given in.
TEST_F(ProjectFinderTest, TakesNamedFilesAsGivenAndEachFileOnce) {
  const std::string notes = File("notes.txt");
  const std::string fan = File("plant/fan.BFV");
  const std::string pump = File("plant/pump.BFV");
  fs::create_symlink(fan, At("plant/same fan.BFV"));
  const FoundProjects found = FindProjects({notes, At("plant"), fan, At("plant")});
  EXPECT_EQ(found.files, (std::vector<std::string>{notes, fan, pump}));
}

// A hard link is the same fan under a second name: summed twice, it would double the plant's
// totals. The first path in path order is the one the summary shows.
TEST_F(ProjectFinderTest, TakesAHardLinkedFileOnce) {
  const std::string fan = File("plant/b/fan.BFV");
  const std::string pump = File("plant/pump.BFV");
  fs::create_directory(At("plant/a"));
  fs::create_hard_link(fan, At("plant/a/fan copy.BFV"));
  fs::create_hard_link(fan, At("plant/c.BFV"));
  fs::copy_file(pump, At("plant/pump copy.BFV"));
  const FoundProjects found = FindProjects({At("plant"), fan});
  EXPECT_EQ(found.files, (std::vector<std::string>{At("plant/a/fan copy.BFV"), At("plant/pump copy.BFV"), pump}));
}

TEST_F(ProjectFinderTest, FollowsALinkLoopOnce) {
  const std::string fan = File("plant/hall/fan.BFV");
  fs::create_directory_symlink("..", At("plant/hall/up"));
  fs::create_directory_symlink(At("plant"), At("plant/again"));
  const FoundProjects found = FindProjects({At("plant")});
  EXPECT_EQ(found.files, std::vector<std::string>{fan});
}

// A folder of the plant kept elsewhere and linked in belongs to the plant like any other.
TEST_F(ProjectFinderTest, SearchesAFolderReachedThroughALink) {
  const std::string hall = File("plant/hall/fan.BFV");
  const std::string yard = File("elsewhere/yard/pump.BFV");
  fs::create_directory_symlink(At("elsewhere/yard"), At("plant/yard"));
  const FoundProjects found = FindProjects({At("plant")});
  EXPECT_EQ(found.files, (std::vector<std::string>{hall, At("plant/yard/pump.BFV")}));
  EXPECT_TRUE(found.problems.empty());
}

// A folder linked in twice is searched through the first link in path order, however the
// search's threads happen to run.
TEST_F(ProjectFinderTest, SearchesAFolderLinkedTwiceThroughItsFirstPath) {
  File("elsewhere/yard/pump.BFV");
  for (int hall = 0; hall < 40; ++hall) File("plant/hall" + std::to_string(hall) + "/fan.BFV");  // read side by side
  fs::create_directory_symlink(At("elsewhere/yard"), At("plant/b"));
  fs::create_directory_symlink(At("elsewhere/yard"), At("plant/a"));
  for (int run = 0; run < 20; ++run) {
    const FoundProjects found = FindProjects({At("plant")});
    ASSERT_EQ(found.files.size(), 41u);
    EXPECT_EQ(found.files.front(), At("plant/a/pump.BFV"));
  }
}

TEST_F(ProjectFinderTest, NamesWhatCouldNotBeSearchedAndGoesOn) {
  const std::string fan = File("fan.BFV");
  const std::string hidden = File("locked/hidden.BFV");
  fs::permissions(At("locked"), fs::perms::none);
  std::error_code locked;
  fs::directory_iterator(At("locked"), locked);
  const bool lockHolds = static_cast<bool>(locked);  // not for the superuser
  const FoundProjects found = FindProjects({At("nowhere"), root_.string()});
  EXPECT_EQ(found.files, (lockHolds ? std::vector<std::string>{fan} : std::vector<std::string>{fan, hidden}));
  ASSERT_GE(found.problems.size(), 1u);
  EXPECT_EQ(found.problems[0], "The path " + At("nowhere") + " does not exist: it was not searched.");
  if (lockHolds) {
    ASSERT_EQ(found.problems.size(), 2u);
    EXPECT_NE(found.problems[1].find("The folder " + At("locked") + " could not be read"), std::string::npos);
  }
}

TEST_F(ProjectFinderTest, AnEmptyFolderGivesNothingAndNoProblem) {
  const FoundProjects found = FindProjects({root_.string()});
  EXPECT_TRUE(found.files.empty());
  EXPECT_TRUE(found.problems.empty());
}

}  // namespace
}  // namespace fvx
