/*
 * Tests the small windows around the main one and the opening of links. The welcome screen and the
 * save prompt are driven by calling FormShow, then a button, then reading the answer left in the
 * model. The command line model does its work in its constructor, and the link function is checked
 * against a fake shell that records what was opened or started.
 */
#include "core/shell/LinkLabel.h"
#include "core/shell/ShellFixture.h"
#include "core/shell/TAboutBox.h"
#include "core/shell/TLOADING.h"

namespace fvx::test {
namespace {

using TWelcTest = ShellTest;

TEST_F(TWelcTest, FirstStartShowsTheIntroductionOnceAndStoresTheChoice) {
  welc.FormShow();
  EXPECT_TRUE(welc.Panel4Visible);
  EXPECT_FALSE(welc.Panel5Visible);
  EXPECT_TRUE(welc.WelcBox.checked);
  welc.BitBtn5Click();
  EXPECT_FALSE(welc.Panel4Visible);
  EXPECT_TRUE(welc.Panel5Visible);
  // This button closes the window without picking a command, so the answer stays at Nothing.
  welc.BitBtn1Click();
  // The close is what writes both flags: RS becomes "0" for a first run that is over, and L6 takes
  // the state of the tick box.
  welc.FormClose();
  EXPECT_EQ(welc.WelcomeChoice, WelcomeAnswer::Nothing);
  EXPECT_EQ(Stored("PRG", "RS"), "0");
  EXPECT_EQ(Stored("PROGRAM", "L6"), "1");

  // Shown again over the same store, which now says that the first run is over.
  welc.FormShow();
  EXPECT_FALSE(welc.Panel4Visible) << "the introduction is shown on the first run only";
  EXPECT_TRUE(welc.Panel5Visible);
}

TEST_F(TWelcTest, UntickingTheBoxStoresItAndEachChoiceCloses) {
  const struct {
    void (TWelc::*click)();
    WelcomeAnswer answer;
  } cases[] = {{&TWelc::NewQuote_NavigationClick, WelcomeAnswer::NewProject},
               {&TWelc::Open_Quote_NavigationClick, WelcomeAnswer::OpenProject},
               {&TWelc::Program_Setup_NavigationClick, WelcomeAnswer::ProgramSetup}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // The earlier pass left a closing result behind; showing the window must set it back to None,
    // or it would count as closed at once.
    welc.FormShow();
    EXPECT_EQ(welc.Result, ModalResult::None);
    welc.WelcBox.checked = false;
    (welc.*c.click)();
    welc.FormClose();
    EXPECT_EQ(welc.WelcomeChoice, c.answer);
    // Which result is given does not matter here, only that the click asks the window to close.
    EXPECT_NE(welc.Result, ModalResult::None);
    EXPECT_EQ(Stored("PROGRAM", "L6"), "0");
  }
}

using TSaveDialogMsgTest = ShellTest;

TEST_F(TSaveDialogMsgTest, EachButtonAnswersAndAnyOtherCloseIsCancel) {
  const struct {
    const char* name;
    void (TSaveDialogMsg::*click)();
    int answer;
  } cases[] = {{"yes", &TSaveDialogMsg::YesButtonClick, SaveYes},
               {"no", &TSaveDialogMsg::NoButtonClick, SaveNo},
               {"cancel", &TSaveDialogMsg::CancelButtonClick, SaveCancel},
               {"close box", nullptr, SaveCancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    saveDialogMsg.SaveChoice = SaveYes;  // left from an earlier showing
    fake.windows.onShow[WindowId::TSaveDialogMsg] = [&] {
      saveDialogMsg.FormShow();
      if (c.click) (saveDialogMsg.*c.click)();
      // Cancel is returned in every case, the "yes" case too, so the expected answers can only
      // come from the choice the buttons leave in the model and not from the modal result.
      return ModalResult::Cancel;
    };
    EXPECT_EQ(saveDialogMsg.ShowSaveDialog("Save active project?"), c.answer);
    EXPECT_EQ(saveDialogMsg.Message1.text, "Save active project?");
  }
}

TEST(TLOADING, TheCommandLineIsOnePathJoinedByBlanks) {
  // The folder's own name holds blanks, which makes an unquoted path fall into several arguments.
  const auto folder = std::filesystem::temp_directory_path() / "fvx-loading My Projects";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "a.BFV").string();
  std::ofstream(path) << "x";
  // The path up to its first blank before "My". With "My" and "Projects/a.BFV" joined on by single
  // blanks it gives the full path again.
  const std::string head = path.substr(0, path.find(" My Projects"));
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string file;
    bool exists;
  } cases[] = {
      {"none", {}, "", false},
      {"unquoted path with a blank", {head, "My", "Projects/a.BFV"}, path, true},
      {"quoted path", {path}, path, true},
      {"no such file", {"/nonexistent/b.BFV"}, "/nonexistent/b.BFV", false},
      {"a folder is not a project", {folder.string()}, folder.string(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectState state;
    TLOADING loading(state, c.arguments);
    // The path is kept even when nothing usable is there; the separate flag below says whether it
    // names a file, and it is false for a folder.
    EXPECT_EQ(state.CommandLineFile, c.file);
    EXPECT_EQ(state.CommandLineFileExists, c.exists);
  }
  std::filesystem::remove_all(folder);
}

TEST(TAboutBox, ShowsTheVersionAndEndsTheProcessOnAnUnhandledError) {
  FakePlatform fake;
  ProjectState state;
  TAboutBox about(state, fake.dialogs, fake.system);
  about.FormShow();
  EXPECT_EQ(about.Version.text, "Version: 1.03.00");
  EXPECT_EQ(about.Caption, "About Brennivaldatronics Ferravix");
  EXPECT_EQ(about.URL.URL, MakerWebSite);
  // The throw takes the place of the end of the process, so the test can go on and look at the
  // message shown before it.
  EXPECT_THROW(about.ApplicationException("disk on fire"), Terminated);
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(fake.dialogs.messages[0].text, "EXCEPTION ERROR : disk on fire Program Aborted !");
}

TEST(OpenLinkTarget, WebPagesGoToTheBrowserAndProgramsStartWithoutAShell) {
  const struct {
    const char* url;
    const char* opened;   // nullptr: nothing opened
    const char* started;  // nullptr: nothing started
  } cases[] = {
      {"https://www.example.org/", "https://www.example.org/", nullptr},
      {"www.example.org", "https://www.example.org", nullptr},
      {"calc.exe", nullptr, "galculator"},
      {"galculator", nullptr, "galculator"},
      {"/home/user/report.pdf", "/home/user/report.pdf", nullptr},
      {"", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    FakeShell shell;
    shell.existingPrograms = {"galculator"};
    // The pointers count as true when set, so the function must return true when something was
    // opened or started and false for the empty link.
    EXPECT_EQ(OpenLinkTarget(shell, c.url), c.opened || c.started);
    EXPECT_EQ(shell.openedUrls, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
    ASSERT_EQ(shell.startedPrograms.size(), c.started ? 1u : 0u);
    if (c.started) {
      EXPECT_EQ(shell.startedPrograms[0].first, c.started);
    }
  }
}

}  // namespace
}  // namespace fvx::test
