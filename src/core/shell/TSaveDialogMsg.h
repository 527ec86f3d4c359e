#pragma once
// The save prompt: a question with Yes, No and Cancel; any other way of closing it is Cancel.
#include <string>

#include "core/forms/Label.h"
#include "core/platform/Windows.h"

namespace fvx {

// The answers as the prompt's callers compare them.
enum SaveAnswer { SaveYes = 6, SaveNo = 7, SaveCancel = 2 };

// The prompt's controls and answer, apart from the windows it is shown by.
struct TSaveDialogMsgData {
  std::string Caption;  // the program's title, as every question of the program has
  Label Message1;
  int SaveChoice = SaveCancel;
  ModalResult Result = ModalResult::None;
};

class TSaveDialogMsg : public TSaveDialogMsgData {
 public:
  TSaveDialogMsg(Windows& windows, std::string caption);
  TSaveDialogMsg(const TSaveDialogMsg&) = delete;
  TSaveDialogMsg& operator=(const TSaveDialogMsg&) = delete;

  // Shows `text` modally and returns the answer.
  int ShowSaveDialog(const std::string& text);
  void FormShow();
  void YesButtonClick();     // "&Yes"
  void NoButtonClick();      // "&No"
  void CancelButtonClick();  // "&Cancel"

 private:
  void Answer(int choice, ModalResult result);

  Windows& windows_;
};

}  // namespace fvx
