/*
 * Drives the main window's model through its commands, with scripted dialogs, a fake settings
 * store and peers that record every read and write. The commands share one project state: a
 * modified project passes the save prompt, the old project is closed, and then another is started
 * or read, with the title, status bar and wizard following. File dialogs take their answers from a
 * queue, and an empty queue acts as a cancelled dialog. Many tests run several cases on one
 * fixture, so they first reset what the case before left in the state and the recorded lists.
 */
#include "core/shell/TForm1.h"

#include <functional>

#include "core/shell/ShellFixture.h"
#include "core/shell/TForm1Texts.h"

namespace fvx::test {
namespace {

// The first line of the prompt; the project is named on a second line after it.
constexpr const char* kSavePrompt = "Save active project?";
constexpr const char* kNoProject =
    "There is currently no active project. Start a new project by clicking on the \"New Project\" button.";

using TForm1Test = ShellTest;

// Each command that passes through the save prompt, run on an open, modified project.
struct PromptedCommand {
  const char* name;
  // Only "open by path" uses otherFile. "Open Project" takes its path from the queued dialog
  // answers, so with none queued it ends at a cancelled dialog.
  void (*run)(TForm1&, const std::string& otherFile);
};

const PromptedCommand kPromptedCommands[] = {
    {"New Project", [](TForm1& f, const std::string&) { f.NewProjectClick(); }},
    {"Open Project", [](TForm1& f, const std::string&) { f.OpenfilebuttonClick(); }},
    {"open by path", [](TForm1& f, const std::string& other) { f.OpenProjectFile(other); }},
    {"Close Project", [](TForm1& f, const std::string&) { f.CloseProjectClick(); }},
    {"closing the window", [](TForm1& f, const std::string&) { f.FormCloseQuery(); }},
};

// The prompt has to come before a command does anything else: after Cancel there is no write, no
// read and not even a file dialog.
TEST_F(TForm1Test, SavePromptCancelLeavesTheProjectOpenAndUnchanged) {
  for (const PromptedCommand& command : kPromptedCommands) {
    SCOPED_TRACE(command.name);
    const std::string current = ExistingFile("current.BFV");
    OpenModifiedProject(current);
    SavePromptAnswers(SaveCancel);
    fake.dialogs.messages.clear();
    peers.writes.clear();
    peers.reads.clear();
    // The other file exists, so a command that went on in spite of Cancel would leave a read
    // behind.
    command.run(form1, ExistingFile("other.BFV"));
    EXPECT_EQ(saveDialogMsg.Message1.text, std::string(kSavePrompt) + "\ncurrent.BFV");
    EXPECT_TRUE(state.ProjectActive);
    EXPECT_TRUE(state.ProjectModified);
    EXPECT_EQ(state.ProjectFileName, current);
    EXPECT_TRUE(peers.writes.empty());
    EXPECT_TRUE(peers.reads.empty());
    EXPECT_TRUE(fake.dialogs.fileRequests.empty());
  }
}

// The name and the file are both given when both are known, either one alone when the other is
// missing, and a placeholder when there is neither.
TEST_F(TForm1Test, SavePromptNamesTheProject) {
  const struct {
    const char* name;
    const char* file;
    const char* named;
  } cases[] = {
      {"", "", "<No Name>"},
      {"Pump station 3", "", "Pump station 3"},
      {"", "plant.BFV", "plant.BFV"},
      {"Pump station 3", "plant.BFV", "Pump station 3 (plant.BFV)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    // The first character tells an empty name from a real one. An empty name must stay an empty
    // path; ExistingFile would put the folder in front of it.
    OpenModifiedProject(*c.file ? ExistingFile(c.file) : "");
    peers.projectName = c.name;
    // Cancel is the plainest answer here, as it needs neither a write nor a Save As dialog for the
    // case without a file.
    SavePromptAnswers(SaveCancel);
    form1.CloseProjectClick();
    EXPECT_EQ(saveDialogMsg.Message1.text, std::string(kSavePrompt) + "\n" + c.named);
  }
}

TEST_F(TForm1Test, TheStatusBarSaysWhereTheProjectWasSaved) {
  const std::string path = ExistingFile("plant.BFV");
  OpenModifiedProject(path);
  form1.SavefilebuttonClick();
  EXPECT_EQ(form1.StatusMessage.text, "Project saved to " + path);

  // No file of this name exists yet, so Save As writes it without asking about a replacement.
  const std::string copy = (folder / "copy.BFV").string();
  fake.dialogs.saveFileAnswers.push_back(copy);
  form1.SaveAsLargeButton1Click();
  EXPECT_EQ(form1.StatusMessage.text, "Project saved to " + copy);

  peers.writeSucceeds = false;
  form1.SavefilebuttonClick();
  // The project now belongs to the copy, and the message of its last good save stays.
  EXPECT_EQ(form1.StatusMessage.text, "Project saved to " + copy) << "a failed save claims nothing";
}

// The title names the file the next Save writes; a failed Save As names the one it had.
TEST_F(TForm1Test, SaveAsNamesTheNewFileInTheTitle) {
  peers.fileApplicationCode = ApplicationCode::Fan;
  form1.OpenProjectFile(ExistingFile("plant.BFV"));
  EXPECT_EQ(form1.Caption, "Brennivaldatronics Ferravix: plant.BFV");
  fake.dialogs.saveFileAnswers.push_back((folder / "copy.BFV").string());
  form1.SaveAsLargeButton1Click();
  EXPECT_EQ(form1.Caption, "Brennivaldatronics Ferravix: copy.BFV");
  // From here the write fails after the user has picked a name, so the picked name must not reach
  // the title.
  peers.writeSucceeds = false;
  fake.dialogs.saveFileAnswers.push_back((folder / "other.BFV").string());
  form1.SaveAsLargeButton1Click();
  EXPECT_EQ(form1.Caption, "Brennivaldatronics Ferravix: copy.BFV");
}

// What was written where belongs to the project it was written for.
TEST_F(TForm1Test, TheStatusBarForgetsThePreviousProjectsSave) {
  const struct {
    const char* name;
    std::function<void()> next;
  } cases[] = {
      {"Open Project",
       [&] {
         fake.dialogs.openFileAnswers.push_back(ExistingFile("next.BFV"));
         form1.OpenfilebuttonClick();
       }},
      {"open by path", [&] { form1.OpenProjectFile(ExistingFile("next.BFV")); }},
      {"Close Project", [&] { form1.CloseProjectClick(); }},
      {"New Project",
       [&] {
         // New Project runs through two windows, the choice of application and then the guide.
         // Both need an answer, or no new project would start.
         fake.windows.onShow[WindowId::TAPPSEL2] = [&] {
           appsel2.FormShow();
           appsel2.SpeedButton2Click();
           return appsel2.Result;
         };
         GuideAnswers(true);
         form1.NewProjectClick();
         EXPECT_EQ(state.ApplicationCode, ApplicationCode::Pump);
       }},
  };
  peers.fileApplicationCode = ApplicationCode::Fan;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form1.OpenProjectFile(ExistingFile("plant.BFV"));
    form1.SavefilebuttonClick();
    // Without a message at this point the check after the next command would pass with nothing to
    // forget.
    ASSERT_FALSE(form1.StatusMessage.text.empty());
    c.next();
    EXPECT_EQ(form1.StatusMessage.text, "");
  }
}

// Yes and No differ only in the write and in the mark it clears; either way the old project is
// closed and the command goes on.
TEST_F(TForm1Test, SavePromptYesSavesAndNoDoesNotThenTheProjectCloses) {
  // The cast gives both answers the plain int type that SavePromptAnswers takes.
  for (const int answer : {int(SaveYes), int(SaveNo)}) {
    for (const PromptedCommand& command : kPromptedCommands) {
      SCOPED_TRACE(std::string(command.name) + (answer == SaveYes ? ", yes" : ", no"));
      const std::string current = ExistingFile("current.BFV");
      OpenModifiedProject(current);
      SavePromptAnswers(answer);
      peers.writes.clear();
      // The path names no file, so "open by path" also ends without a project. The other commands
      // stop at an unanswered window or dialog, and one expectation fits all five.
      command.run(form1, (folder / "missing.BFV").string());
      EXPECT_EQ(peers.writes, answer == SaveYes ? std::vector<std::string>{current} : std::vector<std::string>{});
      EXPECT_FALSE(state.ProjectActive);
      // After Yes the successful save has cleared the mark. After No nothing was saved, and the
      // mark stays set although the project is closed.
      EXPECT_EQ(state.ProjectModified, answer == SaveNo) << "the prompt leaves the modified mark alone";
    }
  }
}

TEST_F(TForm1Test, SavePromptYesWhoseSaveFailsOrIsCancelledKeepsTheProject) {
  // No file name: Yes leads to Save As, whose dialog is cancelled.
  OpenModifiedProject("");
  SavePromptAnswers(SaveYes);
  form1.NewProjectClick();
  EXPECT_TRUE(state.ProjectActive);
  // The window for choosing an application comes after the save, so it must not have been shown.
  EXPECT_EQ(Count(WindowId::TAPPSEL2), 0);

  // A file name whose write fails.
  OpenModifiedProject(ExistingFile("current.BFV"));
  peers.writeSucceeds = false;
  // False keeps the main window open. The prompt is still scripted to answer Yes from the first
  // half of the test.
  EXPECT_FALSE(form1.FormCloseQuery());
  EXPECT_TRUE(state.ProjectActive);
}

TEST_F(TForm1Test, UnmodifiedProjectClosesWithoutPrompt) {
  state.ProjectActive = true;
  EXPECT_TRUE(form1.FormCloseQuery());
  // Agreeing to close the window also closes the project; the query is more than a question.
  EXPECT_FALSE(state.ProjectActive);
  EXPECT_EQ(Count(WindowId::TSaveDialogMsg), 0);
}

// A missing RS counts as a first run and brings the welcome screen even with L6 at "0". Once RS is
// "0", L6 decides, and any number above 0 turns the screen on.
TEST_F(TForm1Test, WelcomeScreenAtStartUpFollowsTheTwoStoredFlags) {
  struct Case {
    const char* name;
    const char* rs;  // nullptr: missing
    const char* l6;
    bool welcome;
  };
  const Case cases[] = {
      {"empty store", nullptr, nullptr, true},
      {"both 0", "0", "0", false},
      {"first run missing, welcome off", nullptr, "0", true},
      {"not first run, welcome on", "0", "1", true},
      {"numbers above 0 are true", "0", "2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // FormShow itself writes to the store, so each case has to start from an empty one.
    fake.registry.keys.clear();
    if (c.rs) Store("PRG", "RS", c.rs);
    if (c.l6) Store("PROGRAM", "L6", c.l6);
    // Reset so that the value checked below was decided in this pass.
    form1.Timer1Enabled = false;
    form1.FormShow();
    EXPECT_EQ(form1.Timer1Enabled, c.welcome);
  }
}

TEST_F(TForm1Test, FormShowReadsTheStoreWritesPathAndVersionAndLoadsTheSettings) {
  state.ExeDir = "/opt/ferravix/bin";
  const std::string recent = ExistingFile("recent.BFV");
  // Only the second slot is stored. It must fill index 1 and the second menu entry while the first
  // entry stays hidden, since entries do not move up.
  Store("FHIS", "H2", recent);
  form1.FormShow();
  EXPECT_EQ(form1.Caption, "Brennivaldatronics Ferravix");
  EXPECT_EQ(Stored("PRG", "PROGRAMPATH"), "/opt/ferravix/bin");
  EXPECT_EQ(Stored("PRG", "PROGRAMVERSION"), "1.03.00");
  // The start loads the settings with Load_OPT2, whereas opening a project or the setup window
  // calls Load_OPT.
  EXPECT_EQ(peers.loadOpt2, 1);
  EXPECT_EQ(state.RecentFiles[1], recent);
  EXPECT_FALSE(form1.HIS[0].visible);
  EXPECT_TRUE(form1.HIS[1].visible);
  EXPECT_EQ(form1.HIS[1].caption, recent);
  EXPECT_EQ(form1.StatusPanel3.text, "Not Active");
  EXPECT_EQ(form1.URL.URL, MakerWebSite);
}

TEST_F(TForm1Test, CommandLineFileOpensAtStartUpInsteadOfTheWelcomeScreen) {
  const std::string path = ExistingFile("My Projects a.BFV");
  // Set directly in the state, where the start-up would have put the joined arguments.
  state.CommandLineFile = path;
  form1.FormShow();
  ASSERT_EQ(peers.reads.size(), 1u);
  EXPECT_EQ(peers.reads[0].mode, ReadMode::Load) << "open by path has no test read";
  EXPECT_FALSE(form1.Timer1Enabled);
  EXPECT_TRUE(state.ProjectActive);
  EXPECT_EQ(form1.StatusPanel3.text, "Active");
  EXPECT_EQ(form1.StatusPanel3.colour, colours::Red);
  EXPECT_EQ(state.RecentFiles[0], "") << "open by path leaves the recent list alone";
}

// A wrong path at start-up is passed over in silence, while the same path given to OpenProjectFile
// later brings an error box.
TEST_F(TForm1Test, CommandLineNamingNoFileLeadsToTheWelcomeScreenWithoutError) {
  state.CommandLineFile = (folder / "nothing here.BFV").string();
  form1.FormShow();
  EXPECT_TRUE(form1.Timer1Enabled);
  EXPECT_TRUE(peers.reads.empty());
  EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(TForm1Test, WelcomeChoiceStartsItsCommand) {
  struct Case {
    WelcomeAnswer choice;
    // TLOADING stands for "no window expected" in this table, as no welcome choice opens that
    // window.
    WindowId expectedWindow;
    bool openDialog;
  };
  const Case cases[] = {
      {WelcomeAnswer::NewProject, WindowId::TAPPSEL2, false},
      {WelcomeAnswer::OpenProject, WindowId::TLOADING, true},
      {WelcomeAnswer::ProgramSetup, WindowId::TMULTIP, false},
      {WelcomeAnswer::Nothing, WindowId::TLOADING, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.choice));
    fake.windows.shown.clear();
    fake.dialogs.fileRequests.clear();
    fake.windows.onShow[WindowId::TWelc] = [&] {
      welc.FormShow();
      welc.WelcomeChoice = c.choice;
      return ModalResult::Ok;
    };
    form1.Timer1Enabled = true;
    form1.Timer1Timer();
    // The timer fires once only; left on, it would bring the welcome screen up again.
    EXPECT_FALSE(form1.Timer1Enabled);
    EXPECT_EQ(fake.windows.shown.front(), WindowId::TWelc);
    if (c.expectedWindow != WindowId::TLOADING) {
      EXPECT_EQ(Count(c.expectedWindow), 1);
    }
    // Two windows are the welcome screen and the one its choice leads to. The file dialog is
    // recorded in another list, so OpenProject counts one window here and one file request below.
    EXPECT_EQ(fake.windows.shown.size(), c.expectedWindow != WindowId::TLOADING ? 2u : 1u);
    EXPECT_EQ(fake.dialogs.fileRequests.size(), c.openDialog ? 1u : 0u);
  }
}

// A project starts only when an application is chosen and the guide is accepted. Otherwise the
// code stays None and the type keeps the "FAN" of a fresh state, so "FAN" alone does not mean that
// a project was started.
TEST_F(TForm1Test, NewProjectRunsTheChosenApplicationAfterTheGuide) {
  struct Case {
    ApplicationChoice choice;
    bool guideAccepted;
    ApplicationCode expectedCode;
    const char* expectedType;
  };
  const Case cases[] = {
      {ApplicationChoice::Fan, true, ApplicationCode::Fan, "FAN"},
      {ApplicationChoice::Pump, true, ApplicationCode::Pump, "PUMP"},
      {ApplicationChoice::Pump, false, ApplicationCode::None, "FAN"},
      {ApplicationChoice::None, true, ApplicationCode::None, "FAN"},
  };
  for (const Case& c : cases) {
    // Tens for the choice and the last digit for the guide give each case its own number, such as
    // 20 and 21 if a choice has the value 2.
    SCOPED_TRACE(static_cast<int>(c.choice) * 10 + c.guideAccepted);
    // Assigned into the same object, because the main window and the peers keep referring to it.
    state = ProjectState{};
    state.ProjectFileName = "/old/name.BFV";
    peers.defaults = 0;
    fake.windows.shown.clear();
    fake.windows.onShow[WindowId::TAPPSEL2] = [&] {
      appsel2.FormShow();
      if (c.choice == ApplicationChoice::Fan) appsel2.SpeedButton1Click();
      if (c.choice == ApplicationChoice::Pump) appsel2.SpeedButton2Click();
      if (c.choice == ApplicationChoice::None) appsel2.BitBtn1Click();
      return appsel2.Result;
    };
    GuideAnswers(c.guideAccepted);
    form1.NewProjectClick();
    const bool started = c.expectedCode != ApplicationCode::None;
    EXPECT_EQ(state.ApplicationCode, c.expectedCode);
    EXPECT_EQ(state.ApplicationType, c.expectedType);
    EXPECT_EQ(state.ProjectActive, started);
    // The old file name goes even when no new project is started, so a later save cannot land in
    // the earlier project's file.
    EXPECT_EQ(state.ProjectFileName, "");
    EXPECT_EQ(peers.defaults, started ? 1 : 0);
    EXPECT_EQ(Count(WindowId::TFANFORM), started ? 1 : 0);
    EXPECT_EQ(form1.StatusPanel3.text, started ? "Active" : "Not Active");
  }
}

// Unlike New Project, this command offers neither a save prompt nor a close; with a project active
// it shows one message and opens no window.
TEST_F(TForm1Test, ApplicationWhileAProjectIsActiveOnlyTellsSo) {
  state.ProjectActive = true;
  form1.PUMP_ANALYSISClick();
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(fake.dialogs.messages[0].text,
            "A projecy is already active. To start a new project click on the \"New Project\" button otherwise "
            "click on \"Active Project\".");
  EXPECT_TRUE(fake.windows.shown.empty());
}

// The trial read comes first, and only a file that passes it is loaded. The path is then put into
// the state, the first recent slot and the stored H1.
TEST_F(TForm1Test, OpenReadsTwiceThenOpensTheWizardAndListsTheFile) {
  const std::string path = ExistingFile("plant.BFV");
  fake.dialogs.openFileAnswers.push_back(path);
  form1.OpenfilebuttonClick();
  ASSERT_EQ(fake.dialogs.fileRequests.size(), 1u);
  EXPECT_EQ(fake.dialogs.fileRequests[0].filter, "Brennivaldatronics Ferravix Files (*.BFV)|*.BFV");
  EXPECT_EQ(fake.dialogs.fileRequests[0].title, "Open Brennivaldatronics Ferravix File");
  ASSERT_EQ(peers.reads.size(), 2u);
  EXPECT_EQ(peers.reads[0].mode, ReadMode::Test);
  EXPECT_EQ(peers.reads[1].mode, ReadMode::Load);
  EXPECT_EQ(form1.Caption, "Brennivaldatronics Ferravix: plant.BFV");
  EXPECT_EQ(state.ProjectFileName, path);
  EXPECT_FALSE(state.ProjectModified);
  EXPECT_EQ(peers.loadOpt, 1);
  EXPECT_EQ(Count(WindowId::TFANFORM), 1);
  EXPECT_EQ(state.RecentFiles[0], path);
  EXPECT_EQ(Stored("FHIS", "H1"), path);
  EXPECT_EQ(form1.StatusPanel3.text, "Active");
}

// The wizard is modal: the main window behind it must already show the project it works on.
TEST_F(TForm1Test, WindowIsToldTheActiveStatusBeforeTheWizardComesUp) {
  const std::string path = ExistingFile("plant.BFV");
  const struct {
    const char* name;
    std::function<void()> run;
  } commands[] = {
      {"Fan Application", [&] { GuideAnswers(true), form1.FAN_ANALYSISClick(); }},
      {"Open Project", [&] { fake.dialogs.openFileAnswers.push_back(path), form1.OpenfilebuttonClick(); }},
      {"open by path", [&] { form1.OpenProjectFile(path); }},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.name);
    // The previous command left an active project, which would make the fan command stop at a
    // message and never reach the wizard.
    state = ProjectState{};
    state.FileApplicationCode = ApplicationCode::Fan;
    int told = 0;
    form1.StatusChanged = [&told] { ++told; };
    std::string panelBehindWizard;
    int toldBeforeWizard = 0;
    // This runs while the wizard is up and takes down what the main window shows at that moment. A
    // check after the command could not tell whether the panel changed before or after the wizard.
    fake.windows.onShow[WindowId::TFANFORM] = [&] {
      panelBehindWizard = form1.StatusPanel3.text;
      toldBeforeWizard = told;
      return ModalResult::Ok;
    };
    command.run();
    EXPECT_EQ(panelBehindWizard, "Active");
    // The order matters here and not the exact number of notices, so one or more is accepted.
    EXPECT_GE(toldBeforeWizard, 1);
  }
}

// A script exporting many projects must not push the user's own recent projects off the list.
TEST_F(TForm1Test, UnlistedOpenReadsLikeOpenButLeavesTheRecentListAlone) {
  const std::string listed = ExistingFile("mine.BFV");
  state.RecentFiles[0] = listed;
  // Listed both in memory and in the store, because an unlisted open must leave the two alike
  // untouched.
  Store("FHIS", "H1", listed);
  const std::string path = ExistingFile("scripted.BFV");
  const struct {
    const char* name;
    bool trialReads, loadReads;
    std::size_t reads;
  } cases[] = {
      {"readable", true, true, 2}, {"refused by the trial read", false, true, 1}, {"load fails", true, false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set back for each case, since the readable file leaves an active project and its name
    // behind.
    state.ProjectActive = false;
    state.ProjectFileName.clear();
    peers.reads.clear();
    fake.windows.shown.clear();
    peers.testSucceeds = c.trialReads;
    peers.readSucceeds = c.loadReads;
    form1.OpenUnlisted(path);
    // A file refused by the trial costs one read and a failed load two. In both cases no name, no
    // wizard and no active status may remain.
    const bool opened = c.trialReads && c.loadReads;
    ASSERT_EQ(peers.reads.size(), c.reads);
    EXPECT_EQ(peers.reads[0].mode, ReadMode::Test);
    EXPECT_EQ(state.ProjectActive, opened);
    EXPECT_EQ(state.ProjectFileName, opened ? path : "");
    EXPECT_EQ(Count(WindowId::TFANFORM), opened ? 1 : 0);
    EXPECT_EQ(form1.StatusPanel3.text, opened ? "Active" : "Not Active");
    EXPECT_EQ(state.RecentFiles[0], listed);
    EXPECT_EQ(Stored("FHIS", "H1"), listed);
  }
}

TEST_F(TForm1Test, OpenSetsTheApplicationFromTheFileAndShowsNoWizardForACoolingTower) {
  const struct {
    ApplicationCode fileCode;
    ApplicationCode code;
    const char* type;
    int wizards;
  } cases[] = {{ApplicationCode::Fan, ApplicationCode::Fan, "FAN", 1},
               {ApplicationCode::Pump, ApplicationCode::Pump, "PUMP", 1},
               {ApplicationCode::CoolingTower, ApplicationCode::CoolingTower, "COOLING TOWER", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    state = ProjectState{};
    // A text that fits no case, so the type checked below must have been written by this open.
    state.ApplicationType = "an earlier project's";
    fake.windows.shown.clear();
    peers.fileApplicationCode = c.fileCode;
    form1.OpenProjectFile(ExistingFile("any.BFV"));
    EXPECT_TRUE(state.ProjectActive);
    EXPECT_EQ(state.ApplicationCode, c.code);
    EXPECT_EQ(state.ApplicationType, c.type);
    EXPECT_EQ(Count(WindowId::TFANFORM), c.wizards);
  }
}

// The fan project is opened first so that its application is still in the state when the cooling
// tower arrives; the file's own application has to replace it.
TEST_F(TForm1Test, ACoolingTowerProjectKeepsItsApplicationAndActiveProjectSaysWhyNoWizard) {
  peers.fileApplicationCode = ApplicationCode::Fan;
  form1.OpenProjectFile(ExistingFile("fan.BFV"));
  peers.fileApplicationCode = ApplicationCode::CoolingTower;
  form1.OpenProjectFile(ExistingFile("tower.BFV"));
  EXPECT_EQ(state.ApplicationType, "COOLING TOWER") << "a save writes back the file's application, not the fan's";
  fake.windows.shown.clear();
  fake.dialogs.messages.clear();
  form1.ActiveLargeButton1Click();
  EXPECT_EQ(Count(WindowId::TFANFORM), 0);
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Information);
  EXPECT_NE(fake.dialogs.messages[0].text.find("cooling tower"), std::string::npos);

  // Opening a pump brings the wizard back, so the refusal follows the project that is open and
  // does not stick.
  peers.fileApplicationCode = ApplicationCode::Pump;
  form1.OpenProjectFile(ExistingFile("pump.BFV"));
  fake.windows.shown.clear();
  form1.ActiveLargeButton1Click();
  EXPECT_EQ(Count(WindowId::TFANFORM), 1);
}

// Opened by Open, by path or from the command line, a cooling tower says once why no wizard comes.
TEST_F(TForm1Test, OpeningACoolingTowerSaysOnceThatItHasNoEstimation) {
  const struct {
    const char* name;
    std::function<void()> open;
  } cases[] = {
      {"Open Project",
       [&] {
         fake.dialogs.openFileAnswers.push_back(ExistingFile("tower.BFV"));
         form1.OpenfilebuttonClick();
       }},
      {"open by path", [&] { form1.OpenProjectFile(ExistingFile("tower.BFV")); }},
      {"command line",
       [&] {
         state.CommandLineFile = ExistingFile("tower.BFV");
         form1.FormShow();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // On the first pass no project is open and this shows the no-project box, which is why the
    // messages are cleared after it and not before.
    form1.CloseProjectClick();
    fake.dialogs.messages.clear();
    peers.fileApplicationCode = ApplicationCode::CoolingTower;
    c.open();
    // Exactly one message: the three ways in share parts of the open, and the notice must not be
    // given twice.
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(fake.dialogs.messages[0].text, TForm1Texts().Text(form1_text::NoWizardForApplication));
    EXPECT_EQ(form1.StatusPanel3.text, "Active");
  }
  fake.dialogs.messages.clear();
  form1.OpenUnlisted(ExistingFile("tower.BFV"));  // a command says it in its own words
  EXPECT_TRUE(fake.dialogs.messages.empty());
}

// The project that was open is closed in all three cases, even when the file dialog is cancelled.
// Failure shows itself in the number of reads: 0 for no file, 1 for a refused trial, 2 for a
// failed load.
TEST_F(TForm1Test, FailedOrCancelledOpenLeavesNoProjectOpen) {
  const std::string path = ExistingFile("bad.BFV");
  struct Case {
    const char* name;
    bool picked, testOk, loadOk;
    size_t reads;
  };
  const Case cases[] = {{"dialog cancelled", false, true, true, 0},
                        {"test read fails", true, false, true, 1},
                        {"load read fails", true, true, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.ProjectActive = true;
    state.ProjectModified = false;
    peers.reads.clear();
    peers.testSucceeds = c.testOk;
    peers.readSucceeds = c.loadOk;
    // With nothing queued the dialog counts as cancelled.
    if (c.picked) fake.dialogs.openFileAnswers.push_back(path);
    form1.OpenfilebuttonClick();
    EXPECT_EQ(peers.reads.size(), c.reads);
    EXPECT_FALSE(state.ProjectActive);
    EXPECT_EQ(state.RecentFiles[0], "");
    EXPECT_EQ(form1.StatusPanel3.text, "Not Active");
  }
}

TEST_F(TForm1Test, OpenByPathOfAMissingFileSaysSo) {
  state.ProjectActive = true;
  form1.OpenProjectFile((folder / "gone.BFV").string());
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Error);
  EXPECT_EQ(fake.dialogs.messages[0].text, "File does not exist!");
  EXPECT_FALSE(state.ProjectActive) << "the previous project was closed by then";
  EXPECT_TRUE(peers.reads.empty());
}

// The last extension is replaced and the rest of the name kept, so "my.plant.data" becomes
// "my.plant.BFV" with a warning. A missing extension is added silently, and "bfv" in small letters
// is only changed in case, also without a warning.
TEST_F(TForm1Test, SaveAsNamesTheFileWithTheProgramsExtension) {
  struct Case {
    const char* current;  // ProjectFileName before
    const char* typed;
    const char* proposed;
    const char* written;
    bool warned;
  };
  const Case cases[] = {
      {"", "plant.txt", "BFVQ_Project", "plant.BFV", true},
      {"", "plant", "BFVQ_Project", "plant.BFV", false},
      {"/x/old name.BFV", "plant.bfv", "old name", "plant.BFV", false},
      {"", "my.plant.data", "BFVQ_Project", "my.plant.BFV", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    state.ProjectActive = true;
    state.ProjectModified = true;
    state.ProjectFileName = c.current;
    fake.dialogs.messages.clear();
    fake.dialogs.fileRequests.clear();
    peers.writes.clear();
    fake.dialogs.saveFileAnswers.push_back((folder / c.typed).string());
    form1.SaveAsLargeButton1Click();
    ASSERT_EQ(fake.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.fileRequests[0].fileName, c.proposed);
    EXPECT_EQ(fake.dialogs.fileRequests[0].title, "Save Brennivaldatronics Ferravix File");
    const std::string written = (folder / c.written).string();
    EXPECT_EQ(peers.writes, std::vector<std::string>{written});
    EXPECT_EQ(fake.dialogs.messages.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Warning);
    }
    EXPECT_EQ(state.ProjectFileName, written);
    EXPECT_FALSE(state.ProjectModified);
    EXPECT_EQ(state.RecentFiles[0], written);
    // The peers leave a real file behind and three cases write plant.BFV. If it stayed, the next
    // case would ask about replacing it and the count of messages would be wrong.
    std::filesystem::remove(written);
  }
}

// Save As of a project opened from a folder writes beside it, never into the start folder.
TEST_F(TForm1Test, SaveAsStartsInTheProjectsFolderWithItsName) {
  state.ProjectActive = true;
  state.ProjectFileName = ExistingFile("plant.BFV");
  peers.projectName = "Mill 4";
  // An empty answer is a cancelled dialog; the test needs only what the dialog was asked to show.
  fake.dialogs.saveFileAnswers.push_back(std::nullopt);
  form1.SaveAsLargeButton1Click();
  // Without a file the proposal falls back to the project's name; with one, as in the first
  // request, the file's name wins over "Mill 4".
  state.ProjectFileName.clear();
  fake.dialogs.saveFileAnswers.push_back(std::nullopt);
  form1.SaveAsLargeButton1Click();
  ASSERT_EQ(fake.dialogs.fileRequests.size(), 2u);
  // The start folder is expected in normal form, without "." or ".." parts.
  EXPECT_EQ(std::filesystem::path(fake.dialogs.fileRequests[0].initialDir), folder.lexically_normal());
  EXPECT_EQ(fake.dialogs.fileRequests[0].fileName, "plant");
  EXPECT_EQ(fake.dialogs.fileRequests[1].fileName, "Mill 4") << "not saved yet: the project's name";
  EXPECT_EQ(Stored("FHIS", "FOLDER"), "<missing>") << "a cancelled dialog leaves nothing to remember";
}

// The folder of a project saved or opened is where the next dialog starts, also in the next run.
TEST_F(TForm1Test, TheFolderOfASavedOrOpenedProjectIsRemembered) {
  // Two different folders, so that the stored value shows which of the steps wrote it last.
  const std::filesystem::path saved = folder / "saved";
  const std::filesystem::path opened = folder / "opened";
  std::filesystem::create_directories(saved);
  std::filesystem::create_directories(opened);
  state.ProjectActive = true;
  fake.dialogs.saveFileAnswers.push_back((saved / "plant.BFV").string());
  form1.SaveAsLargeButton1Click();
  EXPECT_EQ(Stored("FHIS", "FOLDER"), saved.string());
  state.ProjectModified = false;
  const std::string project = (opened / "pump.BFV").string();
  std::ofstream(project) << "[FILE INFO]\r\n";
  fake.dialogs.openFileAnswers.push_back(project);
  form1.OpenfilebuttonClick();
  EXPECT_EQ(Stored("FHIS", "FOLDER"), opened.string());
  // A file that does not open leaves the folder remembered before.
  peers.readSucceeds = false;
  state.ProjectModified = false;
  // This file exists, since the Save As above really wrote it. The open therefore fails at the
  // load and not for want of a file.
  fake.dialogs.openFileAnswers.push_back((saved / "plant.BFV").string());
  form1.OpenfilebuttonClick();
  EXPECT_EQ(Stored("FHIS", "FOLDER"), opened.string());
}

TEST_F(TForm1Test, SaveAsOverAnExistingFileAsksFirst) {
  const std::string path = ExistingFile("plant.BFV");
  // No comes first: it must leave the project modified and unwritten, with the file still there
  // for Yes to replace.
  for (const auto answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    SCOPED_TRACE(answer == MessageAnswer::Yes ? "yes" : "no");
    state.ProjectActive = true;
    state.ProjectModified = true;
    fake.dialogs.messages.clear();
    peers.writes.clear();
    fake.dialogs.saveFileAnswers.push_back(path);
    fake.dialogs.answers.push_back(answer);
    form1.SaveAsLargeButton1Click();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, path + " already exists!\nDo you want to replace it");
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(peers.writes.size(), answer == MessageAnswer::Yes ? 1u : 0u);
    EXPECT_EQ(state.ProjectModified, answer == MessageAnswer::No);
  }
}

TEST_F(TForm1Test, FailedSaveKeepsTheProjectModifiedAndTheListUnchanged) {
  state.ProjectActive = true;
  state.ProjectModified = true;
  peers.writeSucceeds = false;
  fake.dialogs.saveFileAnswers.push_back((folder / "plant").string());
  form1.SaveAsLargeButton1Click();
  EXPECT_TRUE(state.ProjectModified);
  // The chosen name is taken over only after a good write; otherwise the next Save would go to a
  // file that was never written.
  EXPECT_EQ(state.ProjectFileName, "");
  EXPECT_EQ(state.RecentFiles[0], "");

  // The second half takes the other way in, a plain Save to a known name, and the mark must
  // survive that failure too.
  state.ProjectFileName = ExistingFile("named.BFV");
  form1.SavefilebuttonClick();
  EXPECT_TRUE(state.ProjectModified);
}

TEST_F(TForm1Test, SaveWithoutNameIsSaveAsAndSaveWithNameLeavesTheListAlone) {
  state.ProjectActive = true;
  state.ProjectModified = true;
  // No answer is queued, so the Save As dialog is cancelled and the project is still modified for
  // the second save.
  form1.SavefilebuttonClick();
  EXPECT_EQ(fake.dialogs.fileRequests.size(), 1u) << "no file name: the Save As dialog";

  const std::string path = ExistingFile("named.BFV");
  state.ProjectFileName = path;
  form1.SavefilebuttonClick();
  EXPECT_EQ(peers.writes, std::vector<std::string>{path});
  EXPECT_FALSE(state.ProjectModified);
  // Only Save As and Open put a file on the recent list; a plain Save writes to a name the user
  // has already been given.
  EXPECT_EQ(state.RecentFiles[0], "");
}

TEST_F(TForm1Test, CommandsThatNeedAProjectShowTheNoProjectBox) {
  const struct {
    const char* name;
    void (TForm1::*command)();
  } commands[] = {{"Save", &TForm1::SavefilebuttonClick},
                  {"Save As", &TForm1::SaveAsLargeButton1Click},
                  {"Close", &TForm1::CloseProjectClick},
                  {"Active Project", &TForm1::ActiveLargeButton1Click}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.name);
    fake.dialogs.messages.clear();
    (form1.*c.command)();
    ASSERT_EQ(fake.dialogs.messages.size(), 1u);
    EXPECT_EQ(fake.dialogs.messages[0].text, kNoProject);
    EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Information);
  }
  // Checked after the loop, since none of the four commands may get as far as a window or a file
  // dialog.
  EXPECT_TRUE(fake.windows.shown.empty());
  EXPECT_TRUE(fake.dialogs.fileRequests.empty());
}

TEST_F(TForm1Test, CloseEmptiesTheNameAndShowsNotActive) {
  state.ProjectActive = true;
  state.ProjectFileName = "/x/plant.BFV";
  form1.Caption = "Brennivaldatronics Ferravix: plant.BFV";
  form1.CloseProjectClick();
  EXPECT_FALSE(state.ProjectActive);
  EXPECT_EQ(state.ProjectFileName, "");
  EXPECT_EQ(form1.Caption, "Brennivaldatronics Ferravix");
  EXPECT_EQ(form1.StatusPanel3.text, "Not Active");
  // Black belongs to the idle state, as red does to an active project, so closing has to set the
  // colour back along with the text.
  EXPECT_EQ(form1.StatusPanel3.colour, colours::Black);
}

// Each open pushes the path in front and stores the list, so H1 and H2 hold the same file. The
// duplicate rule then empties the later copy in memory, which hides the second menu entry.
TEST_F(TForm1Test, SameFileOpenedTwiceIsStoredTwiceButListedOnce) {
  const std::string path = ExistingFile("twice.BFV");
  for (int i = 0; i < 2; ++i) {
    fake.dialogs.openFileAnswers.push_back(path);
    form1.OpenfilebuttonClick();
  }
  EXPECT_EQ(Stored("FHIS", "H1"), path);
  EXPECT_EQ(Stored("FHIS", "H2"), path);
  EXPECT_TRUE(form1.HIS[0].visible);
  EXPECT_FALSE(form1.HIS[1].visible);
}

TEST_F(TForm1Test, RecentEntriesShowOnlyExistingFilesInTheirOwnSlots) {
  const std::string first = ExistingFile("one.BFV");
  const std::string third = ExistingFile("three.BFV");
  // A file that is gone hides its own entry and the third one keeps its place, so the number of an
  // entry still matches its index in the list.
  state.RecentFiles = {first, (folder / "deleted.BFV").string(), third, "*" + third};
  form1.RefreshRecentMenu();
  EXPECT_TRUE(form1.HIS[0].visible);
  EXPECT_FALSE(form1.HIS[1].visible);
  EXPECT_TRUE(form1.HIS[2].visible);
  EXPECT_EQ(form1.HIS[2].caption, third);
  EXPECT_FALSE(form1.HIS[3].visible) << "an entry beginning with * is never shown";
}

TEST_F(TForm1Test, DuplicateRuleEmptiesLaterCopiesInMemoryOnly) {
  const std::string a = ExistingFile("a.BFV");
  const std::string b = ExistingFile("b.BFV");
  state.RecentFiles = {b, a, b, a};
  form1.RefreshRecentMenu();
  // The first copy of each path stays and later ones become empty strings. The gaps are not closed
  // up, and the empty store shows that nothing was written.
  EXPECT_EQ(state.RecentFiles, (std::array<std::string, 4>{b, a, "", ""}));
  EXPECT_TRUE(fake.registry.keys.empty());
}

TEST_F(TForm1Test, AddToRecentListPushesTheNewestFirst) {
  state.RecentFiles = {"1", "2", "3", "4"};
  form1.AddToRecentList("new");
  // Everything moves down by one and the oldest entry "4" drops out. H4 holds index 3, which is
  // now "3".
  EXPECT_EQ(state.RecentFiles, (std::array<std::string, 4>{"new", "1", "2", "3"}));
  EXPECT_EQ(Stored("FHIS", "H4"), "3");
}

TEST_F(TForm1Test, RecentEntryOpensItsFileAndRefreshesTheStatus) {
  const std::string path = ExistingFile("recent.BFV");
  state.RecentFiles[2] = path;
  // Menu entries are numbered from 1, so 3 opens index 2. The single read shows that the file is
  // opened without a trial read.
  form1.HISClick(3);
  ASSERT_EQ(peers.reads.size(), 1u);
  EXPECT_EQ(peers.reads[0].path, path);
  EXPECT_EQ(form1.StatusPanel3.text, "Active");
}

TEST_F(TForm1Test, StatusPanelNamesTheProject) {
  form1.UpdateStatusBar();
  EXPECT_EQ(form1.StatusPanel1.text, "Project Name: <No Name>");
  peers.projectName = "Cooling water pump 3";
  // The panel does not follow the name by itself; it changes with this call.
  form1.UpdateStatusBar();
  EXPECT_EQ(form1.StatusPanel1.text, "Project Name: Cooling water pump 3");
}

TEST_F(TForm1Test, ProgramSetupReloadsTheSettingsBeforeTheDialog) {
  form1.PropertiesClick();
  EXPECT_EQ(peers.loadOpt, 1);
  EXPECT_EQ(fake.windows.shown, std::vector<WindowId>{WindowId::TMULTIP});
}

TEST_F(TForm1Test, ToolsAndHelpCommandsReachTheirWindowsAndServices) {
  form1.FormularClick();
  form1.formulas2Click();
  form1.About1Click();
  EXPECT_EQ(fake.windows.shown, (std::vector<WindowId>{WindowId::TFM, WindowId::TFM2, WindowId::TAboutBox}));
  EXPECT_EQ(peers.firstPages, (std::vector<WindowId>{WindowId::TFM, WindowId::TFM2}));
  form1.HelpLargeButton1Click();
  form1.GetHelp("STEP4");
  // The help button asks for the contents page, while GetHelp hands on the topic it was given
  // unchanged.
  EXPECT_EQ(fake.help.topics, (std::vector<std::string>{"HLP_CONTENTS", "STEP4"}));
  form1.FormShow();
  form1.btnHomePageClick();
  EXPECT_EQ(fake.shell.openedUrls, std::vector<std::string>{MakerWebSite});
}

TEST_F(TForm1Test, CalculatorStartsTheFirstInstalledCalculatorOrSaysNoneIsThere) {
  // Both are installed and xcalc is named first here, yet kcalc is started: the order of
  // preference is the program's own.
  fake.shell.existingPrograms = {"xcalc", "kcalc"};
  form1.BtnCalcClick();
  ASSERT_EQ(fake.shell.startedPrograms.size(), 1u);
  EXPECT_EQ(fake.shell.startedPrograms[0].first, "kcalc");
  EXPECT_TRUE(fake.shell.startedPrograms[0].second.empty());
  EXPECT_TRUE(fake.dialogs.messages.empty());

  fake.shell.existingPrograms.clear();
  form1.BtnCalcClick();
  // Still the one start from the first half, so nothing was launched once no calculator was left.
  EXPECT_EQ(fake.shell.startedPrograms.size(), 1u);
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Warning);
}

}  // namespace
}  // namespace fvx::test
