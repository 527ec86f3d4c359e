#pragma once
// The e-mail dialog as a model: recipient, subject and message; "Create E-Mail" writes the report
// as a PDF into the temporary folder and hands it to the user's mail program.
#include <functional>
#include <string>

#include "core/forms/Button.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Edit.h"
#include "core/forms/Label.h"
#include "core/platform/Platform.h"
#include "core/platform/Windows.h"

namespace fvx {

struct ProjectState;
class ReportActions;

class TEMAILREPORT {
 public:
  // `customerEmail` reads the e-mail address typed on the wizard's first page.
  TEMAILREPORT(ProjectState& state, const Platform& platform, ReportActions& report,
               std::function<std::string()> customerEmail);

  std::string Caption;
  Label AddrLabel, SubjectLabel, MessageLabel, StatusLabel;
  Edit Addr, SUBJECT, Memo1;
  Label MAILSTAT;
  Button CreateMail, GoBack2;
  // Kept hidden; neither takes part in sending.
  Label AttachmentLabel;
  ComboBox attachement;
  ModalResult modalResult = ModalResult::None;  // set when a handler closes the dialog

  void FormCreate();
  void FormShow();
  void CreateMailClick();    // "Create &E-Mail"
  void GoBackButtonClick();  // "&Go back"
  // Whatever closed the dialog, the next opening offers "Create E-Mail" again.
  void FormClose();

 private:
  void ShowError(const char* key);
  // No mail program: offers to save the report where the user chooses. True when it was saved.
  bool OfferToSaveReport();

  ProjectState& state_;
  Platform platform_;
  ReportActions& report_;
  std::function<std::string()> customerEmail_;
};

}  // namespace fvx
