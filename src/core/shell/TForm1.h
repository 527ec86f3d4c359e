#pragma once
// The main window: the project lifecycle (new, open, save, close), the recent-project list, the
// status panels, help and the start-up handlers that lead to the welcome screen.
#include <array>
#include <functional>
#include <string>

#include "core/forms/Button.h"
#include "core/forms/Label.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Platform.h"
#include "core/platform/Windows.h"
#include "core/settings/TReg.h"
#include "core/shell/LinkLabel.h"
#include "core/state/ApplicationCode.h"

namespace fvx {

struct ProjectState;
class TForm1Peers;
class TWelc;
class TAPPSEL2;
class TGuideIt;
class TSaveDialogMsg;

// The small windows whose answers the main window acts on.
struct TForm1Dialogs {
  TWelc& welc;
  TAPPSEL2& appsel2;
  TGuideIt& guideIt;
  TSaveDialogMsg& saveDialogMsg;
};

// The main window's controls, apart from what they are bound to.
struct TForm1Data {
  static constexpr int RecentCount = 4;

  std::string Caption;
  Label StatusPanel1;                   // project name
  Label StatusPanel3;                   // "Active" / "Not Active"
  Label StatusMessage;                  // what was last written where
  std::array<Button, RecentCount> HIS;  // HIS1 ... HIS4
  LinkLabel URL;
  LinkLabel Calculator;
  bool Timer1Enabled = false;  // the one-shot start-up timer that shows the welcome screen
};

class TForm1 : public TForm1Data {
 public:
  TForm1(ProjectState& state, const Platform& platform, TForm1Peers& peers, const TForm1Dialogs& dialogs);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Told each time the status panels are worked out, so the window shows them at once, also
  // behind a modal window that is still up.
  std::function<void()> StatusChanged;

  void FormShow();
  void Timer1Timer();          // the start-up timer, no control the user sees
  void NewProjectClick();      // "&New Project"
  void FAN_ANALYSISClick();    // "Fan Application"
  void PUMP_ANALYSISClick();   // "Pump Application"
  void OpenfilebuttonClick();  // "Open Project"
  void OpenProjectFile(const std::string& path);
  // Opens `path` as the Open command does, leaving the recent list alone: for commands without
  // a window that a script may run over many projects.
  void OpenUnlisted(const std::string& path);
  // Opens `path` as the Open command does once the user has chosen it (from a list of projects).
  void OpenChosen(const std::string& path);
  // The company logo the report shows; empty when the report shows none.
  std::string CompanyLogo() const;
  void SavefilebuttonClick();      // "Save Project"
  void SaveAsLargeButton1Click();  // "Save &As..."
  void CloseProjectClick();        // "Close Project"
  void ActiveLargeButton1Click();  // "Active Project"
  // False refuses the close.
  bool FormCloseQuery();
  void PropertiesClick();  // "Program Setup"
  void UpdateStatusBar();
  // The title bar marks a project with changes not saved yet.
  bool UnsavedChanges() const;
  // The project as the save prompt names it: its name and its file, "<No Name>" without either.
  std::string ProjectTitle() const;
  // A report written to `path` by an export.
  void ReportExported(const std::string& path);
  void AddToRecentList(const std::string& path);
  void RefreshRecentMenu();
  void ShowRecentEntry(int index, const std::string& caption);  // index 1 ... 4
  void HISClick(int index);                                     // index 1 ... 4: a recent project
  void GetHelp(const std::string& topic);
  void HelpLargeButton1Click();  // "Help Contents"
  void BtnCalcClick();           // "Calculator"
  void btnHomePageClick();       // "Visit us on the web"
  void About1Click();            // "About"
  void FormularClick();          // "Formulas (English Units)"
  void formulas2Click();         // "Formulas (Metric Units)"

 private:
  // The save prompt of New, Open, open by path, Close and closing the window. False abandons
  // the command; otherwise the project is no longer active.
  bool SavePrompt();
  void StartApplication(ApplicationCode code, const char* type);
  // Whether opening a project the wizard cannot estimate says so.
  enum class NoWizardNotice { Told, Quiet };
  // What a successful read of `path` leads to: the project open, its settings in effect, the wizard.
  void ProjectLoaded(const std::string& path, NoWizardNotice notice);
  void NameFileInCaption(const std::string& path);
  // The Open command's checked read of `path`: a trial read, then the load. True when it opened.
  bool OpenChecked(const std::string& path);
  FileDialogRequest ProjectFileRequest(const char* verb) const;
  void ShowFormulas(WindowId formulas);
  // The wizard, with the main window's status already telling the project it works on.
  void ShowWizard();
  bool HasWizard() const;
  void NoProjectBox();
  void WriteRecentFiles();
  void ShowWritten(const char* key, const std::string& path);

  ProjectState& state_;
  Platform platform_;
  TForm1Peers& peers_;
  TForm1Dialogs dialogs_;
  TReg REGIST;
};

}  // namespace fvx
