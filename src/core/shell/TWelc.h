#pragma once
// The welcome screen: the introduction on the first run, then the three starting choices and
// the "Show welcome screen" box. Its answer is `WelcomeChoice`, read by the main window.
#include "core/forms/CheckBox.h"
#include "core/platform/Windows.h"
#include "core/settings/TReg.h"

namespace fvx {

class RegistryBackend;
struct ProjectState;

enum class WelcomeAnswer { Nothing = 0, NewProject = 1, OpenProject = 2, ProgramSetup = 3 };

// The window's controls and answer, apart from what they are bound to.
struct TWelcData {
  bool Panel4Visible = false;  // the introduction
  bool Panel5Visible = true;   // the choices
  CheckBox WelcBox;
  WelcomeAnswer WelcomeChoice = WelcomeAnswer::Nothing;
  ModalResult Result = ModalResult::None;  // set when a button closes the window
};

class TWelc : public TWelcData {
 public:
  TWelc(ProjectState& state, RegistryBackend& registry);

  void FormShow();
  void BitBtn5Click();                   // "&Continue" below the introduction
  void NewQuote_NavigationClick();       // "&New Project"
  void Open_Quote_NavigationClick();     // "&Open Project"
  void Program_Setup_NavigationClick();  // "&Program Setup"
  void BitBtn1Click();                   // "&Close"
  // Runs however the window closes.
  void FormClose();

 private:
  void Choose(WelcomeAnswer answer);

  ProjectState& state_;
  TReg REGIST;
};

}  // namespace fvx
