/*
 * Tests the logo window model TCLG with a picture box that decodes by list, fake dialogs and real
 * files in a temporary folder. A test puts a name into the shared ProjectState, calls FormShow to
 * load it, may choose another file with SpeedButton3Click, and closes with SpeedButton1Click for
 * OK or SpeedButton2Click for Cancel. The outcome is read from the state: LogoLoaded tells whether
 * the picture decoded, LogoAccepted whether OK took it, and LogoFileName which name the caller
 * gets back.
 */
#include "core/setup/TCLG.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/setup/PictureBox.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

// Decodes the files named in `decodable`, refuses every other.
class FakePictureBox : public PictureBox {
 public:
  bool LoadFromFile(const std::string& path) override {
    // Recorded before the decision, so an empty list proves that no load was even attempted.
    tried.push_back(path);
    if (!decodable.count(path)) return false;
    shown = path;
    return true;
  }
  std::set<std::string> decodable;
  std::vector<std::string> tried;
  std::string shown;
};

constexpr const char* kInvalid = "Invalid graphic format, company logo not loaded !";

class TCLGTest : public ::testing::Test {
 protected:
  TCLGTest() {
    // The process id keeps test processes running at the same time out of each other's folder,
    // which the destructor removes whole.
    folder = std::filesystem::temp_directory_path() / ("tclg-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    good = File("logo.png");
    bad = File("broken.png");
    // The files hold just an "x"; membership in this set is what makes one decodable. The list
    // also assigns other on the way, while bad is left out.
    picture.decodable = {good, other = File("other.jpg")};
  }
  ~TCLGTest() override { std::filesystem::remove_all(folder); }
  std::string File(const std::string& name) {
    const auto path = folder / name;
    std::ofstream(path) << "x";
    return path.string();
  }
  std::size_t Warnings() const { return fake.dialogs.messages.size(); }

  std::filesystem::path folder;
  std::string good, bad, other;
  test::FakePlatform fake;
  ProjectState state;
  FakePictureBox picture;
  // Declared last because members are built in order and the window is given the three above it.
  TCLG window{state, fake.platform, picture};
};

TEST_F(TCLGTest, ShowLoadsAnExistingLogoAndSetsTheCaption) {
  EXPECT_EQ(window.Caption, "Company Logo");
  state.LogoFileName = good;
  state.LogoAccepted = true;
  window.FormShow();
  EXPECT_EQ(window.Caption, "Company Logo, Size 250 x 100 pixels");
  EXPECT_TRUE(state.LogoLoaded);
  EXPECT_FALSE(state.LogoAccepted);
  EXPECT_EQ(state.PreviousLogoFileName, good);
  EXPECT_EQ(picture.shown, good);
  EXPECT_EQ(window.SpeedButton1Click(), ModalResult::Ok);
  EXPECT_TRUE(state.LogoAccepted);
}

TEST_F(TCLGTest, ANameThatIsNoFileLoadsNothingAndOkDoesNotAccept) {
  // An empty name, a missing file and a folder. The picture box is shared by the three rounds, so
  // tried has to stay empty throughout.
  for (const std::string& name : {std::string(), (folder / "missing.png").string(), folder.string()}) {
    SCOPED_TRACE(name);
    state.LogoFileName = name;
    window.FormShow();
    EXPECT_FALSE(state.LogoLoaded);
    EXPECT_TRUE(picture.tried.empty());
    EXPECT_EQ(Warnings(), 0u);
    window.SpeedButton1Click();
    EXPECT_FALSE(state.LogoAccepted);
  }
}

TEST_F(TCLGTest, AnUndecodableLogoWarnsAndStaysUnloaded) {
  state.LogoFileName = bad;
  window.FormShow();
  EXPECT_FALSE(state.LogoLoaded);
  ASSERT_EQ(Warnings(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Warning);
  EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(fake.dialogs.messages[0].text, kInvalid);
}

TEST_F(TCLGTest, SelectingAFileDecidesWhatOkAndCancelAnswer) {
  const struct {
    const char* name;
    bool decodes;
    bool ok;
    bool accepted;
  } cases[] = {
      {"valid, then OK", true, true, true},
      {"invalid, then OK: the failed name stays for the caller", false, true, false},
      {"valid, then Cancel", true, false, false},
      {"invalid, then Cancel", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, so the warning of an earlier invalid row would otherwise be
    // counted again.
    fake.dialogs.messages.clear();
    state.LogoFileName = good;
    window.FormShow();
    const std::string chosen = c.decodes ? other : bad;
    fake.dialogs.openFileAnswers.push_back(chosen);
    window.SpeedButton3Click();
    EXPECT_EQ(state.LogoFileName, chosen);
    EXPECT_EQ(state.LogoLoaded, c.decodes);
    EXPECT_EQ(Warnings(), c.decodes ? 0u : 1u);
    EXPECT_EQ(c.ok ? window.SpeedButton1Click() : window.SpeedButton2Click(),
              c.ok ? ModalResult::Ok : ModalResult::Cancel);
    EXPECT_EQ(state.LogoAccepted, c.accepted);
    // Cancel brings back the name that was there at FormShow, whereas OK leaves the chosen one,
    // even if it failed to decode.
    EXPECT_EQ(state.LogoFileName, c.ok ? chosen : good);
  }
}

TEST_F(TCLGTest, ACancelledFileDialogChangesNothing) {
  state.LogoFileName = good;
  window.FormShow();
  // No answer was queued in openFileAnswers, which stands for the user cancelling the dialog.
  window.SpeedButton3Click();
  ASSERT_EQ(fake.dialogs.fileRequests.size(), 1u);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(fake.dialogs.fileRequests[0].filter.rfind("All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|", 0),
            0u);
  EXPECT_EQ(state.LogoFileName, good);
  EXPECT_TRUE(state.LogoLoaded);
}

}  // namespace
}  // namespace fvx
