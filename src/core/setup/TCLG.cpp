/*
 * Runs the company logo dialog on the shared ProjectState. FormShow previews the current file and
 * notes its name, SpeedButton3Click replaces name and preview through a file dialog, and the two
 * closing handlers turn the outcome into LogoAccepted or the earlier name. FormShow has to run
 * first, since it resets the flags and takes the name that Cancel goes back to.
 */
#include "core/setup/TCLG.h"

#include <filesystem>
#include <system_error>

#include "core/files/FileDialogFolder.h"
#include "core/platform/Dialogs.h"
#include "core/setup/PictureBox.h"
#include "core/setup/TCLGTexts.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

std::string T(const char* key) { return TCLGTexts().Text(key); }

bool IsFile(const std::string& path) {
  std::error_code error;
  // With the error_code argument a failed lookup counts as no file instead of throwing.
  return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

}  // namespace

TCLGData::TCLGData()
    : Caption(T(tclg_text::DesignCaption)),
      SpeedButton1{T(tclg_text::Ok), T(tclg_text::OkHint)},
      SpeedButton3{T(tclg_text::SelectFile), T(tclg_text::SelectFileHint)},
      SpeedButton2{T(tclg_text::Cancel), T(tclg_text::CancelHint)} {}

TCLG::TCLG(ProjectState& state, Platform& platform, PictureBox& LG1) : state_(state), platform_(platform), LG1_(LG1) {}

bool TCLG::Load(const std::string& path) {
  if (LG1_.LoadFromFile(path)) return true;
  platform_.dialogs.Message(MessageKind::Warning, T(tclg_text::InvalidGraphic), MessageButtons::Ok);
  return false;
}

void TCLG::FormShow() {
  state_.LogoLoaded = false;
  Caption = T(tclg_text::Caption);
  // A name that is no file is no error: the box keeps what it showed.
  if (IsFile(state_.LogoFileName)) state_.LogoLoaded = Load(state_.LogoFileName);
  state_.PreviousLogoFileName = state_.LogoFileName;
  state_.LogoAccepted = false;
}

void TCLG::SpeedButton3Click() {
  FileDialogRequest request;
  request.filter = T(tclg_text::PictureFilter);
  request.fileName = state_.LogoFileName;
  const auto chosen = AskForFile(FileDialogKind::Open, platform_, state_.ProjectFileName, request);
  if (!chosen) return;
  state_.LogoFileName = *chosen;
  state_.LogoLoaded = Load(*chosen);
  if (state_.LogoLoaded) RememberFileFolder(platform_, *chosen);
}

ModalResult TCLG::SpeedButton1Click() {
  // Ok without a decoded picture still closes the window, but LogoAccepted keeps the false from
  // FormShow, and the setup's field then keeps its own text.
  if (state_.LogoLoaded) state_.LogoAccepted = true;
  return ModalResult::Ok;
}

ModalResult TCLG::SpeedButton2Click() {
  state_.LogoFileName = state_.PreviousLogoFileName;
  return ModalResult::Cancel;
}

}  // namespace fvx
