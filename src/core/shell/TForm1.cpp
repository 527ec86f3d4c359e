/*
 * Runs the main window: starting, opening, saving and closing projects, the recent list, the
 * status line and the commands that show other windows. Three facts in the shared state steer it:
 * whether a project is active, whether it has unsaved changes, and its file name, which is empty
 * until a first save. Commands that replace the project ask SavePrompt first, which can refuse.
 * Successful opens then end in ProjectLoaded and new projects in StartApplication, and both lead
 * to the wizard. Project files are read and written through the peers.
 */
#include "core/shell/TForm1.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "core/files/FileDialogFolder.h"
#include "core/platform/Help.h"
#include "core/platform/Windows.h"
#include "core/settings/StoredSetting.h"
#include "core/shell/SaveAsName.h"
#include "core/shell/TAPPSEL2.h"
#include "core/shell/TForm1Peers.h"
#include "core/shell/TForm1Texts.h"
#include "core/shell/TGuideIt.h"
#include "core/shell/TSaveDialogMsg.h"
#include "core/shell/TWelc.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

namespace fs = std::filesystem;

static_assert(setting::RecentFiles.size() == TForm1::RecentCount, "one stored name per recent file");
namespace t = form1_text;

// Held without the dot; the places that need one add it.
constexpr const char* kExtension = "BFV";

std::string Text(const char* key) { return TForm1Texts().Text(key); }

// The overload with an error code does not throw for a path that cannot be examined; such a path,
// like a folder, counts as no file.
bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(fs::path(path), error);
}

// The character is taken as unsigned because toupper is undefined for negative values other than
// EOF.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// Recent entries stay hidden until RefreshRecentMenu has checked their files. Neither `peers` nor
// `dialogs` may be used here, because the models behind them are still being constructed.
TForm1::TForm1(ProjectState& state, const Platform& platform, TForm1Peers& peers, const TForm1Dialogs& dialogs)
    : state_(state), platform_(platform), peers_(peers), dialogs_(dialogs), REGIST(platform.registry) {
  state_.CurrencySymbol = "$";
  static_assert(std::size(t::Recent) == RecentCount);
  for (int i = 0; i < RecentCount; ++i) {
    HIS[i].caption = TForm1Texts().Text(t::Recent[i]);
    HIS[i].visible = false;
  }
  URL.hint = Text(t::LinkHint);
  Calculator.caption = CalculatorTarget;
  Calculator.URL = CalculatorTarget;
  Calculator.visible = false;
  Caption = Text(t::MenuBarName);
}

// The settings are read before the branch that depends on them. A file from the command line takes
// precedence over the welcome window, and it does not enter the recent list, since OpenProjectFile
// adds nothing to it.
void TForm1::FormShow() {
  Caption = state_.ProgramTitle;
  URL.caption = MakerWebSite;
  URL.URL = MakerWebSite;

  REGIST.OpenSection();
  state_.FirstRun = Read(REGIST, setting::FirstRun);
  Write(REGIST, setting::ProgramPath, state_.ExeDir);
  Write(REGIST, setting::ProgramVersion, state_.FileVersion);
  for (int i = 0; i < RecentCount; ++i) {
    state_.RecentFiles[i] = Read(REGIST, setting::RecentFiles[i]);
  }
  state_.ShowWelcomeAtStart = Read(REGIST, setting::WelcomeMessage);
  REGIST.EndSection();

  peers_.Load_OPT2();
  if (FileExists(state_.CommandLineFile)) {
    OpenProjectFile(state_.CommandLineFile);
  } else if (state_.ShowWelcomeAtStart || state_.FirstRun) {
    // Only arms the timer: the welcome window opens from Timer1Timer and not from inside this
    // method.
    Timer1Enabled = true;
  }
  RefreshRecentMenu();
  UpdateStatusBar();
}

void TForm1::Timer1Timer() {
  // Switched off first, so that the timer cannot fire again while the welcome window is open.
  Timer1Enabled = false;
  platform_.windows.ShowModal(WindowId::TWelc);
  switch (dialogs_.welc.WelcomeChoice) {
    case WelcomeAnswer::NewProject: NewProjectClick(); break;
    case WelcomeAnswer::OpenProject: OpenfilebuttonClick(); break;
    case WelcomeAnswer::ProgramSetup: PropertiesClick(); break;
    case WelcomeAnswer::Nothing: break;
  }
}

// True lets the caller go on, and by then no project is active, which StartApplication requires.
// With no active project there is nothing to ask; with an unmodified one the project is closed
// without a question.
bool TForm1::SavePrompt() {
  if (!state_.ProjectActive) return true;
  if (state_.ProjectModified) {
    const int choice = dialogs_.saveDialogMsg.ShowSaveDialog(Text(t::SavePrompt) + "\n" + ProjectTitle());
    if (choice == SaveCancel) return false;
    if (choice == SaveYes) {
      SavefilebuttonClick();
      // A save that was cancelled or failed would lose the edits: keep the project open instead.
      if (state_.ProjectModified) return false;
    }
  }
  state_.ProjectActive = false;
  return true;
}

void TForm1::NewProjectClick() {
  if (!SavePrompt()) return;
  Caption = state_.ProgramTitle;
  state_.ProjectFileName.clear();
  platform_.windows.ShowModal(WindowId::TAPPSEL2);
  // Choice is set by the window's buttons, so it can be read only after ShowModal has returned.
  switch (dialogs_.appsel2.Choice) {
    case ApplicationChoice::Fan: FAN_ANALYSISClick(); break;
    case ApplicationChoice::Pump: PUMP_ANALYSISClick(); break;
    case ApplicationChoice::None: break;
  }
  UpdateStatusBar();
}

void TForm1::FAN_ANALYSISClick() { StartApplication(ApplicationCode::Fan, "FAN"); }
void TForm1::PUMP_ANALYSISClick() { StartApplication(ApplicationCode::Pump, "PUMP"); }

// The guide comes before any change, so declining it leaves the state as it was. `type` must be a
// name that ApplicationOfType knows, because a save turns the text back into a code and takes
// unknown text for a fan.
void TForm1::StartApplication(ApplicationCode code, const char* type) {
  if (state_.ProjectActive) {
    platform_.dialogs.Message(MessageKind::Information, Text(t::AlreadyActive), MessageButtons::Ok);
    return;
  }
  platform_.windows.ShowModal(WindowId::TGuideIt);
  if (!dialogs_.guideIt.GuideAccepted) return;
  state_.ApplicationCode = code;
  state_.ApplicationType = type;
  state_.ProjectActive = true;
  state_.ProjectFileName.clear();
  Caption = state_.ProgramTitle;
  StatusMessage.text.clear();
  peers_.set_default_values();
  ShowWizard();
}

// The filter is a description, a bar and the pattern, so it ends in "(*.BFV)|*.BFV".
FileDialogRequest TForm1::ProjectFileRequest(const char* verb) const {
  FileDialogRequest request;
  request.filter = state_.ProgramTitle + Text(t::FilesWord) + " (*." + kExtension + ")|*." + kExtension;
  request.title = Text(verb) + state_.ProgramTitle + Text(t::FileWord);
  return request;
}

void TForm1::OpenfilebuttonClick() {
  if (!SavePrompt()) return;
  const auto path =
      AskForFile(FileDialogKind::Open, platform_, state_.ProjectFileName, ProjectFileRequest(t::OpenWord));
  // The list and the remembered folder change only after a successful read.
  if (path && OpenChecked(*path)) {
    AddToRecentList(*path);
    RememberFileFolder(platform_, *path);
  }
  UpdateStatusBar();
}

// Leaves the recent list alone, unlike OpenChosen.
void TForm1::OpenUnlisted(const std::string& path) {
  if (!SavePrompt()) return;
  // The command says in its own words that a project has no estimation.
  if (peers_.ReadCheckedProjectFile(path)) ProjectLoaded(path, NoWizardNotice::Quiet);
  UpdateStatusBar();
}

void TForm1::OpenChosen(const std::string& path) {
  if (!SavePrompt()) return;
  if (OpenChecked(path)) AddToRecentList(path);
  UpdateStatusBar();
}

// Empty while the custom logo is switched off, even if a logo file name is still stored.
std::string TForm1::CompanyLogo() const { return state_.UseCustomLogo ? state_.LogoFileName : std::string(); }

// True also for a project that has no wizard, so its file still enters the recent list.
bool TForm1::OpenChecked(const std::string& path) {
  if (!peers_.ReadCheckedProjectFile(path)) return false;
  ProjectLoaded(path, NoWizardNotice::Told);
  return true;
}

// Serves the command line's file and the recent entries. It makes a plain load read, without the
// test read that OpenChecked's peer call makes first.
void TForm1::OpenProjectFile(const std::string& path) {
  if (!SavePrompt()) return;
  if (!FileExists(path)) {
    platform_.dialogs.Message(MessageKind::Error, Text(t::FileMissing), MessageButtons::Ok);
    return;
  }
  if (peers_.ReadProjectFile(path, ReadMode::Load)) ProjectLoaded(path, NoWizardNotice::Told);
}

// Expects the document to have been read already, as it takes over the application code the read
// left in FileApplicationCode.
void TForm1::ProjectLoaded(const std::string& path, NoWizardNotice notice) {
  state_.ProjectFileName = path;
  state_.ProjectModified = false;
  state_.ProjectActive = true;
  NameFileInCaption(path);
  StatusMessage.text.clear();
  peers_.Load_OPT();
  // Save writes the application back, so it is the one this file named, whatever came before.
  state_.ApplicationType = ApplicationTypeOf(state_.FileApplicationCode);
  // HasWizard tests this code, so it must be set before the branch below.
  state_.ApplicationCode = state_.FileApplicationCode;
  if (HasWizard()) {
    ShowWizard();
  } else if (notice == NoWizardNotice::Told) {
    // Without the note the user sees an active project and no window for it.
    UpdateStatusBar();
    platform_.dialogs.Message(MessageKind::Information, Text(t::NoWizardForApplication), MessageButtons::Ok);
  }
}

void TForm1::NameFileInCaption(const std::string& path) {
  Caption = state_.ProgramTitle + ": " + fs::path(path).filename().string();
}

// A cooling-tower project opens without a window of its own: the wizard estimates fans and pumps.
bool TForm1::HasWizard() const { return IsFanOrPump(state_.ApplicationCode); }

// A project without a file name goes to Save As. ProjectModified is cleared only after a
// successful write, and SavePrompt relies on that to tell a finished save from a cancelled or
// failed one.
void TForm1::SavefilebuttonClick() {
  if (!state_.ProjectActive) {
    NoProjectBox();
  } else if (state_.ProjectFileName.empty()) {
    SaveAsLargeButton1Click();
  } else if (peers_.WriteProjectFile(state_.ProjectFileName)) {
    state_.ProjectModified = false;
    ShowWritten(t::ProjectSavedTo, state_.ProjectFileName);
  }
}

void TForm1::SaveAsLargeButton1Click() {
  if (!state_.ProjectActive) {
    NoProjectBox();
    return;
  }
  FileDialogRequest request = ProjectFileRequest(t::SaveWord);
  request.fileName = SaveAsName(state_.ProjectFileName, peers_.ProjectName(), Text(t::DefaultFileName), kExtension);
  if (const auto chosen = AskForFile(FileDialogKind::Save, platform_, state_.ProjectFileName, request)) {
    fs::path path(*chosen);
    const std::string extension = Upper(path.extension().string());
    // Compared in upper case, so "plant.bfv" passes quietly. "plant.txt" brings the warning, and
    // the save then goes on as "plant.BFV".
    if (!extension.empty() && extension != std::string(".") + kExtension) {
      platform_.dialogs.Message(MessageKind::Warning, Text(t::WrongExtension), MessageButtons::Ok);
    }
    // This replaces whatever follows the last dot: "Hall 2.5" would become "Hall 2.BFV".
    // SaveAsName therefore proposes "Hall 2.5.BFV", which comes through whole.
    path.replace_extension(kExtension);
    const std::string target = path.string();
    // Asked about the final name, after the extension is settled, as that is the file the write
    // would replace. The question appears only when the file exists, and any answer but yes writes
    // nothing.
    const bool replace =
        !FileExists(target) ||
        platform_.dialogs.Message(MessageKind::Warning, target + Text(t::AlreadyExists) + "\n" + Text(t::ReplaceIt),
                                  MessageButtons::YesNo) == MessageAnswer::Yes;
    // A failed write leaves the list, the name and the modified mark as they were.
    if (replace && peers_.WriteProjectFile(target)) {
      AddToRecentList(target);
      RememberFileFolder(platform_, target);
      state_.ProjectFileName = target;
      state_.ProjectModified = false;
      NameFileInCaption(target);
      ShowWritten(t::ProjectSavedTo, target);
    }
  }
  UpdateStatusBar();
}

void TForm1::CloseProjectClick() {
  if (!state_.ProjectActive) {
    NoProjectBox();
    return;
  }
  if (!SavePrompt()) return;
  Caption = state_.ProgramTitle;
  // Cleared only after SavePrompt, whose save still needs the name.
  state_.ProjectFileName.clear();
  StatusMessage.text.clear();
  UpdateStatusBar();
}

// Activity is tested first, because the application code can still be that of a project closed
// earlier.
void TForm1::ActiveLargeButton1Click() {
  if (!state_.ProjectActive) {
    NoProjectBox();
  } else if (HasWizard()) {
    platform_.windows.ShowModal(WindowId::TFANFORM);
  } else {
    platform_.dialogs.Message(MessageKind::Information, Text(t::NoWizardForApplication), MessageButtons::Ok);
  }
}

bool TForm1::FormCloseQuery() { return SavePrompt(); }

void TForm1::PropertiesClick() {
  peers_.Load_OPT();
  platform_.windows.ShowModal(WindowId::TMULTIP);
  UpdateStatusBar();
}

// Does not touch StatusMessage, so the note about a written file stays until a command clears it.
void TForm1::UpdateStatusBar() {
  StatusPanel3.text = Text(state_.ProjectActive ? t::Active : t::NotActive);
  StatusPanel3.colour = state_.ProjectActive ? colours::Red : colours::Black;
  const std::string name = peers_.ProjectName();
  StatusPanel1.text = Text(t::ProjectNamePrefix) + (name.empty() ? Text(t::NoName) : name);
  // The hook may be unset, hence the test.
  if (StatusChanged) StatusChanged();
}

bool TForm1::UnsavedChanges() const { return state_.ProjectActive && state_.ProjectModified; }

// Name "Hall A" with file "hall.BFV" gives "Hall A (hall.BFV)". With only one of them that one
// stands alone, and with neither the text for a nameless project is used.
std::string TForm1::ProjectTitle() const {
  const std::string name = peers_.ProjectName();
  const std::string file = fs::path(state_.ProjectFileName).filename().string();
  if (name.empty()) return file.empty() ? Text(t::NoName) : file;
  return file.empty() ? name : name + " (" + file + ")";
}

void TForm1::ReportExported(const std::string& path) { ShowWritten(t::ReportExportedTo, path); }

void TForm1::ShowWritten(const char* key, const std::string& path) {
  StatusMessage.text = Text(key) + path;
  if (StatusChanged) StatusChanged();
}

// The status comes first: ShowModal returns only when the wizard is closed, and until then the bar
// would show the earlier state.
void TForm1::ShowWizard() {
  UpdateStatusBar();
  platform_.windows.ShowModal(WindowId::TFANFORM);
}

// Puts the path in front and lets the last entry fall off. With four places, adding C to A, B, C,
// D gives C, A, B, C; RefreshRecentMenu then empties the second C. The list is stored before that,
// so the stored one still holds both.
void TForm1::AddToRecentList(const std::string& path) {
  auto& recent = state_.RecentFiles;
  // Moved from the back, so that no entry is overwritten before it has been copied on.
  std::move_backward(recent.begin(), recent.end() - 1, recent.end());
  recent[0] = path;
  WriteRecentFiles();
  RefreshRecentMenu();
}

void TForm1::WriteRecentFiles() {
  REGIST.OpenSection();
  for (int i = 0; i < RecentCount; ++i) {
    Write(REGIST, setting::RecentFiles[i], state_.RecentFiles[i]);
  }
  REGIST.EndSection();
}

void TForm1::RefreshRecentMenu() {
  for (Button& entry : HIS) entry.visible = false;
  // Later copies of an entry are emptied in memory only, so the newest occurrence survives.
  auto& recent = state_.RecentFiles;
  // As `i` rises, the lower of two equal entries empties the higher one. When `i` reaches the
  // emptied place, it matches only other empty entries, and clearing those changes nothing.
  for (int i = 0; i < RecentCount; ++i) {
    for (int j = 0; j < RecentCount; ++j) {
      if (i != j && recent[i] == recent[j]) recent[j].clear();
    }
  }
  for (int i = 0; i < RecentCount; ++i) {
    // Missing files and entries that begin with an asterisk stay hidden but keep their place, so
    // menu numbers and list positions still agree: entry 3 is recent[2].
    if (FileExists(recent[i]) && !recent[i].starts_with('*')) ShowRecentEntry(i + 1, recent[i]);
  }
}

void TForm1::ShowRecentEntry(int index, const std::string& caption) {
  HIS[index - 1].visible = true;
  HIS[index - 1].caption = caption;
}

// `index` counts from 1, as ShowRecentEntry numbers the entries.
void TForm1::HISClick(int index) {
  // Copied: the open may rewrite the list that holds the path.
  const std::string path = state_.RecentFiles[index - 1];
  OpenProjectFile(path);
  // The status panels would otherwise keep showing the project that was closed.
  UpdateStatusBar();
}

void TForm1::GetHelp(const std::string& topic) { platform_.help.ShowTopic(topic); }

void TForm1::HelpLargeButton1Click() { GetHelp("HLP_CONTENTS"); }

// OpenLinkTarget reports failure only by its result, so the message has to come from here.
void TForm1::BtnCalcClick() {
  if (!OpenLinkTarget(platform_.shell, Calculator.URL)) {
    platform_.dialogs.Message(MessageKind::Warning, Text(t::NoCalculator), MessageButtons::Ok);
  }
}

// The target is the one FormShow filled in. The message names the address, so the user can still
// open it by hand.
void TForm1::btnHomePageClick() {
  if (!OpenLinkTarget(platform_.shell, URL.URL)) {
    platform_.dialogs.Message(MessageKind::Warning, Text(t::NoBrowser) + URL.URL, MessageButtons::Ok);
  }
}

void TForm1::About1Click() { platform_.windows.ShowModal(WindowId::TAboutBox); }
void TForm1::FormularClick() { ShowFormulas(WindowId::TFM); }
void TForm1::formulas2Click() { ShowFormulas(WindowId::TFM2); }

// The page is reset before the window opens, so each showing from the menu starts at the first
// page.
void TForm1::ShowFormulas(WindowId formulas) {
  peers_.SelectFirstFormulaPage(formulas);
  platform_.windows.ShowModal(formulas);
}

void TForm1::NoProjectBox() {
  platform_.dialogs.Message(MessageKind::Information, Text(t::NoProject), MessageButtons::Ok);
}

}  // namespace fvx
