#include "core/shell/TSaveDialogMsg.h"

#include <utility>

namespace fvx {

TSaveDialogMsg::TSaveDialogMsg(Windows& windows, std::string caption) : windows_(windows) {
  Caption = std::move(caption);
}

int TSaveDialogMsg::ShowSaveDialog(const std::string& text) {
  SaveChoice = SaveCancel;
  Message1.text = text;
  windows_.ShowModal(WindowId::TSaveDialogMsg);
  return SaveChoice;
}

void TSaveDialogMsg::FormShow() { Answer(SaveCancel, ModalResult::None); }
void TSaveDialogMsg::YesButtonClick() { Answer(SaveYes, ModalResult::Yes); }
void TSaveDialogMsg::NoButtonClick() { Answer(SaveNo, ModalResult::No); }
void TSaveDialogMsg::CancelButtonClick() { Answer(SaveCancel, ModalResult::Cancel); }

void TSaveDialogMsg::Answer(int choice, ModalResult result) {
  SaveChoice = choice;
  Result = result;
}

}  // namespace fvx
