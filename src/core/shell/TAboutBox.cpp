/*
 * Fills the about box when it is shown, and reports an unhandled error before ending the process.
 * Version and title are read from the shared state at each showing, so values set after
 * construction still appear.
 */
#include "core/shell/TAboutBox.h"

#include "core/platform/Dialogs.h"
#include "core/platform/System.h"
#include "core/shell/TAboutBoxTexts.h"
#include "core/state/ProjectState.h"

namespace fvx {

TAboutBox::TAboutBox(const ProjectState& state, Dialogs& dialogs, System& system)
    : state_(state), dialogs_(dialogs), system_(system) {}

void TAboutBox::FormShow() {
  const TextTable& texts = TAboutBoxTexts();
  Version.text = texts.Text(about_text::VersionPrefix) + state_.FileVersion.str();
  Caption = texts.Text(about_text::CaptionPrefix) + state_.ProgramTitle;
  URL.caption = MakerWebSite;
  URL.URL = MakerWebSite;
}

std::string UnhandledErrorText(const std::string& message) {
  const TextTable& texts = TAboutBoxTexts();
  return texts.Text(about_text::ErrorPrefix) + message + texts.Text(about_text::ErrorSuffix);
}

// The box comes before Terminate, since nothing can be shown once the process has ended.
void TAboutBox::ApplicationException(const std::string& message) {
  dialogs_.Message(MessageKind::Error, UnhandledErrorText(message), MessageButtons::Ok);
  system_.Terminate(1);
}

}  // namespace fvx
