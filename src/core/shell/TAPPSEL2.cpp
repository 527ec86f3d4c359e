/*
 * Records which application was picked and how the dialog ended. Both values are set together in
 * Choose, and FormShow resets them, so that an earlier pick does not carry over to the next
 * showing.
 */
#include "core/shell/TAPPSEL2.h"

namespace fvx {

void TAPPSEL2::FormShow() { Choose(ApplicationChoice::None, ModalResult::None); }
void TAPPSEL2::SpeedButton1Click() { Choose(ApplicationChoice::Fan, ModalResult::Ok); }
void TAPPSEL2::SpeedButton2Click() { Choose(ApplicationChoice::Pump, ModalResult::Ok); }
void TAPPSEL2::BitBtn1Click() { Choose(ApplicationChoice::None, ModalResult::Cancel); }

void TAPPSEL2::Choose(ApplicationChoice choice, ModalResult result) {
  Choice = choice;
  Result = result;
}

}  // namespace fvx
