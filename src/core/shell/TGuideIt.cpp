#include "core/shell/TGuideIt.h"

namespace fvx {

void TGuideIt::FormShow() {
  GuideAccepted = false;
  Result = ModalResult::None;
}

void TGuideIt::NextButtonClick() {
  GuideAccepted = true;
  Result = ModalResult::Ok;
}

void TGuideIt::StepLineClick() { NextButtonClick(); }

void TGuideIt::GoBack_buttonClick() { Result = ModalResult::Cancel; }

}  // namespace fvx
