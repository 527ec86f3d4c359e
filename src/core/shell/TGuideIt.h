#pragma once
// The step guide shown before a new project: its start button or any step line accepts it.
#include "core/platform/Windows.h"

namespace fvx {

class TGuideIt {
 public:
  static constexpr int StepCount = 6;

  bool GuideAccepted = false;
  ModalResult Result = ModalResult::None;

  void FormShow();
  void NextButtonClick();     // "&Continue"
  void StepLineClick();       // any of the six step lines
  void GoBack_buttonClick();  // "&Go Back", also Esc
};

}  // namespace fvx
