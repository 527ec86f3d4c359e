#include "core/report/TEMAILREPORT.h"

#include <utility>

#include "core/platform/Dialogs.h"
#include "core/project/ProjectState.h"
#include "core/project/TTranslationFormTexts.h"
#include "core/report/ReportActions.h"
#include "core/report/ReportBaseName.h"
#include "core/report/SendReportMail.h"
#include "core/report/TEMAILREPORTTexts.h"

namespace fvx {
namespace {

std::string Text(const char* key) { return TEMAILREPORTTexts().Text(key); }

}  // namespace

TEMAILREPORT::TEMAILREPORT(ProjectState& state, const Platform& platform, ReportActions& report,
                           std::function<std::string()> customerEmail)
    : state_(state), platform_(platform), report_(report), customerEmail_(std::move(customerEmail)) {
  Caption = Text("IDS_5");
  AddrLabel.text = Text("IDS_6");
  SubjectLabel.text = Text("IDS_7");
  MessageLabel.text = Text("IDS_8");
  StatusLabel.text = Text("IDS_9");
  MAILSTAT.text = "-";
  MAILSTAT.colour = colours::Red;
  CreateMail.caption = Text("IDS_10");
  GoBack2.caption = Text("IDS_11");
  AttachmentLabel.text = Text("IDS_12");
  AttachmentLabel.visible = false;
  attachement.items = {Text("IDS_13")};
  attachement.visible = false;
  FormCreate();
}

void TEMAILREPORT::FormCreate() { attachement.itemIndex = 0; }

void TEMAILREPORT::FormShow() {
  modalResult = ModalResult::None;
  MAILSTAT.text.clear();
  Addr.text = customerEmail_ ? customerEmail_() : std::string();
}

void TEMAILREPORT::ShowError(const char* key) {
  platform_.dialogs.Message(MessageKind::Error, Text(key), MessageButtons::Ok);
}

void TEMAILREPORT::CreateMailClick() {
  CreateMail.enabled = false;
  MAILSTAT.text = Text("IDS_0");
  if (state_.TempDir.empty()) {
    ShowError("IDS_2");
    CreateMail.enabled = true;
    return;
  }
  std::string attachment = state_.TempDir + "/" + ReportBaseName(state_.ProjectFileName) + ".pdf";
  if (!report_.ExportTo(ExportFormat::Pdf, attachment)) {
    ShowError("IDS_1");
    modalResult = ModalResult::Cancel;
    return;
  }
  MAILSTAT.text = Text("IDS_3");
  int result = SendReportMail(platform_.mail, platform_.dialogs, SUBJECT.text, Memo1.text, attachment, Addr.text, {},
                              {}, {});
  if (result == MailNotAvailable && !OfferToSaveReport()) {
    // Nothing went: the dialog stays open with the message the user typed.
    MAILSTAT.text.clear();
    CreateMail.enabled = true;
    return;
  }
  MAILSTAT.text = Text("IDS_4");
  modalResult = ModalResult::Ok;
}

bool TEMAILREPORT::OfferToSaveReport() {
  const std::string text = TTranslationFormTexts().Text(translation_texts::kMailNotAvailable) + "\n\n" +
                           Text("IDS_14") + "\n" + Text("IDS_15");
  if (platform_.dialogs.Message(MessageKind::Confirmation, text, MessageButtons::YesNo) != MessageAnswer::Yes) {
    return false;
  }
  return report_.ExportChosen(ExportFormat::Pdf);
}

void TEMAILREPORT::GoBackButtonClick() { modalResult = ModalResult::Cancel; }

void TEMAILREPORT::FormClose() { CreateMail.enabled = true; }

}  // namespace fvx
