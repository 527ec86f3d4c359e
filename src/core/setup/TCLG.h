#pragma once
// The company logo window as data: a preview of the logo file, a way to pick another one, and
// the answer to the setup window that opened it (LogoFileName, LogoLoaded, LogoAccepted in the
// shared state).
#include <string>

#include "core/forms/Button.h"
#include "core/platform/Platform.h"
#include "core/platform/Windows.h"

namespace fvx {

struct ProjectState;
class PictureBox;

// The window's controls, apart from what they are bound to.
struct TCLGData {
  // The designed captions.
  TCLGData();

  std::string Caption;
  Button SpeedButton1, SpeedButton3, SpeedButton2;
};

class TCLG : public TCLGData {
 public:
  TCLG(ProjectState& state, Platform& platform, PictureBox& LG1);
  TCLG(const TCLG&) = delete;
  TCLG& operator=(const TCLG&) = delete;

  void FormShow();
  void SpeedButton3Click();         // "&Select File"
  ModalResult SpeedButton1Click();  // "&Ok"
  ModalResult SpeedButton2Click();  // "&Cancel"

 private:
  // Loads the file into the picture box; a file that does not decode gets the warning box.
  bool Load(const std::string& path);

  ProjectState& state_;
  Platform& platform_;
  PictureBox& LG1_;
};

}  // namespace fvx
