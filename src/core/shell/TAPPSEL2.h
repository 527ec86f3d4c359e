#pragma once
// The application selection of a new project. It closes first and then the main window starts
// the chosen application, so the guide never opens on top of this window.
#include "core/platform/Windows.h"

namespace fvx {

enum class ApplicationChoice { None, Fan, Pump };

class TAPPSEL2 {
 public:
  ApplicationChoice Choice = ApplicationChoice::None;
  ModalResult Result = ModalResult::None;

  void FormShow();
  void SpeedButton1Click();  // "&Fan Application"
  void SpeedButton2Click();  // "&Pump Application"
  void BitBtn1Click();       // "&Cancel", also Esc

 private:
  void Choose(ApplicationChoice choice, ModalResult result);
};

}  // namespace fvx
