#include "core/shell/TSaveDialogMsg.h"

#include <utility>

namespace fvx {

TSaveDialogMsg::TSaveDialogMsg(Windows& windows, std::string caption) : windows_(windows) {
  Caption = std::move(caption);
}

TSaveDialogMsg::TSaveDialogMsg(const TSaveDialogMsg& started, Windows& windows)
    : TSaveDialogMsgData(started), windows_(windows) {
  static_assert(sizeof(TSaveDialogMsg) == sizeof(TSaveDialogMsgData) + sizeof(void*),
                "a member of TSaveDialogMsg that is not bound to the program belongs in TSaveDialogMsgData");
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
