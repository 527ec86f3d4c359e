#include "core/shell/TWelc.h"

#include "core/settings/StoredSetting.h"
#include "core/shell/TWelcTexts.h"
#include "core/state/ProjectState.h"

namespace fvx {

TWelc::TWelc(ProjectState& state, RegistryBackend& registry) : state_(state), REGIST(registry) {
  WelcBox.caption = TWelcTexts().Text(welc_text::ShowWelcome);
}

void TWelc::FormShow() {
  WelcomeChoice = WelcomeAnswer::Nothing;
  Result = ModalResult::None;
  REGIST.OpenSection();
  state_.FirstRun = Read(REGIST, setting::FirstRun);
  Panel4Visible = state_.FirstRun;
  Panel5Visible = !state_.FirstRun;
  // The introduction is shown once only.
  if (state_.FirstRun) Write(REGIST, setting::FirstRun, false);
  REGIST.EndSection();
  WelcBox.checked = true;
}

void TWelc::BitBtn5Click() {
  Panel4Visible = false;
  Panel5Visible = true;
}

void TWelc::NewQuote_NavigationClick() { Choose(WelcomeAnswer::NewProject); }
void TWelc::Open_Quote_NavigationClick() { Choose(WelcomeAnswer::OpenProject); }
void TWelc::Program_Setup_NavigationClick() { Choose(WelcomeAnswer::ProgramSetup); }
void TWelc::BitBtn1Click() { Choose(WelcomeAnswer::Nothing); }

void TWelc::Choose(WelcomeAnswer answer) {
  WelcomeChoice = answer;
  Result = ModalResult::Ok;
}

void TWelc::FormClose() {
  REGIST.OpenSection();
  Write(REGIST, setting::WelcomeMessage, WelcBox.checked);
  REGIST.EndSection();
}

}  // namespace fvx
