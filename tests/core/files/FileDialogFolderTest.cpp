/*
 * Checks which folder a file dialog starts in and how that folder is carried from one dialog to
 * the next. The fixture makes real folders below a temporary root, because the choice depends on
 * what exists on disk. StartFolder is tried directly with paths. RememberFileFolder and AskForFile
 * run against a fake platform, whose registry holds the remembered folder and whose dialogs record
 * each request and answer from a queue.
 */
#include "core/files/FileDialogFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FakePlatform.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

struct FileDialogFolderTest : ::testing::Test {
  // The test's name in the root keeps the tests apart, and clearing the root first drops what a
  // killed run left under the same name. "gone" is deliberately not among the folders made.
  FileDialogFolderTest() {
    root = fs::temp_directory_path() /
           ("fvx-folders-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    for (const char* folder : {"proj", "last", "home", "other"}) fs::create_directories(root / folder);
  }
  ~FileDialogFolderTest() override { fs::remove_all(root); }
  std::string In(const char* name) const { return (root / name).string(); }

  fs::path root;
  test::FakePlatform fake;
};

TEST_F(FileDialogFolderTest, StartFolderTakesTheFirstFolderThatExists) {
  // The files named here are never created: only their folders count. In the third row "gone" does
  // not exist, so the choice moves on from the project to "last".
  const struct {
    const char* name;
    std::string project, last, home, expected;
  } cases[] = {
      {"the project's folder first", In("proj/plant.BFV"), In("last"), In("home"), In("proj")},
      {"a project not yet saved: the last folder", "", In("last"), In("home"), In("last")},
      {"the project's folder is gone", In("gone/plant.BFV"), In("last"), In("home"), In("last")},
      {"nothing remembered: home", "", "", In("home"), In("home")},
      {"the remembered folder is gone", "", In("gone"), In("home"), In("home")},
      {"a remembered folder must be absolute", "", "last", In("home"), In("home")},
      {"no home either", "", "", In("gone"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StartFolder(c.project, c.last, c.home), c.expected);
  }
}

// A project given on the command line as "proj/plant.BFV" lies below the working folder.
TEST_F(FileDialogFolderTest, ARelativeProjectPathGivesItsAbsoluteFolder) {
  // The working folder belongs to the whole process, so it is put back before anything is checked
  // and before the destructor removes root.
  const fs::path before = fs::current_path();
  fs::current_path(root);
  const std::string folder = StartFolder("proj/plant.BFV", "", In("home"));
  // A bare file name has no folder part, which must give the working folder and not fall through
  // to home.
  const std::string bare = StartFolder("plant.BFV", "", In("home"));
  fs::current_path(before);
  EXPECT_EQ(folder, In("proj"));
  EXPECT_EQ(fs::path(bare), root);
}

TEST_F(FileDialogFolderTest, TheFolderOfAFileUsedIsRememberedForTheNextDialogAndTheNextRun) {
  RememberFileFolder(fake.platform, In("other/report.pdf"));
  RememberFileFolder(fake.platform, In("gone/report.pdf"));  // a folder that is not there is not kept

  // A later run reads the same store.
  test::FakePlatform next;
  // Only the stored keys pass to the second platform, so a folder kept merely in memory would not
  // be found.
  next.registry.keys = fake.registry.keys;
  // An empty answer plays the user cancelling.
  next.dialogs.openFileAnswers.push_back(std::nullopt);
  EXPECT_FALSE(AskForFile(FileDialogKind::Open, next.platform, "", FileDialogRequest{}));
  ASSERT_EQ(next.dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(next.dialogs.fileRequests[0].initialDir, In("other"));

  // A cancelled dialog changes nothing; an open project's folder comes first.
  next.dialogs.openFileAnswers.push_back(std::nullopt);
  AskForFile(FileDialogKind::Open, next.platform, In("proj/plant.BFV"), FileDialogRequest{});
  EXPECT_EQ(next.dialogs.fileRequests[1].initialDir, In("proj"));
  next.dialogs.openFileAnswers.push_back(std::nullopt);
  AskForFile(FileDialogKind::Open, next.platform, "", FileDialogRequest{});
  // Still "other": the cancelled dialog in "proj" did not replace the remembered folder.
  EXPECT_EQ(next.dialogs.fileRequests[2].initialDir, In("other"));
}

TEST_F(FileDialogFolderTest, TheRequestKeepsItsTitleFilterAndName) {
  FileDialogRequest request;
  request.title = "Open";
  request.filter = "Pictures|*.bmp";
  request.fileName = "logo.bmp";
  fake.dialogs.openFileAnswers.push_back(std::nullopt);
  AskForFile(FileDialogKind::Open, fake.platform, In("proj/plant.BFV"), request);
  ASSERT_EQ(fake.dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(fake.dialogs.fileRequests[0].title, "Open");
  EXPECT_EQ(fake.dialogs.fileRequests[0].filter, "Pictures|*.bmp");
  EXPECT_EQ(fake.dialogs.fileRequests[0].fileName, "logo.bmp");
}

}  // namespace
}  // namespace fvx
