/*
 * Runs the e-mail dialog: the constructor sets the captions, FormShow resets the result and the
 * recipient, and CreateMailClick exports the PDF and passes its path on for mailing. Handlers
 * answer through modalResult, where None leaves the dialog open. The button is disabled while a
 * mail is made; paths that keep the dialog open enable it again, and those that close it leave
 * that to FormClose.
 */
#include "core/report/TEMAILREPORT.h"

#include <utility>

#include "core/platform/Dialogs.h"
#include "core/report/ReportActions.h"
#include "core/report/ReportBaseName.h"
#include "core/report/SendReportMail.h"
#include "core/report/TEMAILREPORTTexts.h"
#include "core/state/ProjectState.h"
#include "core/text/TTranslationFormTexts.h"

namespace fvx {
namespace {

namespace t = emailreport_text;

std::string Text(const char* key) { return TEMAILREPORTTexts().Text(key); }

}  // namespace

TEMAILREPORT::TEMAILREPORT(ProjectState& state, const Platform& platform, ReportActions& report,
                           std::function<std::string()> customerEmail)
    : state_(state), platform_(platform), report_(report), customerEmail_(std::move(customerEmail)) {
  Caption = Text(t::Caption);
  AddrLabel.text = Text(t::ToLabel);
  SubjectLabel.text = Text(t::SubjectLabel);
  MessageLabel.text = Text(t::MessageLabel);
  StatusLabel.text = Text(t::StatusLabel);
  MAILSTAT.text = "-";
  MAILSTAT.colour = colours::Red;
  CreateMail.caption = Text(t::CreateMail);
  GoBack2.caption = Text(t::GoBack);
  AttachmentLabel.text = Text(t::AttachmentLabel);
  AttachmentLabel.visible = false;
  attachement.items = {Text(t::PdfFormat)};
  attachement.visible = false;
  FormCreate();
}

void TEMAILREPORT::FormCreate() { attachement.itemIndex = 0; }

void TEMAILREPORT::FormShow() {
  modalResult = ModalResult::None;
  MAILSTAT.text.clear();
  // Calling an empty std::function would throw, so without an address source the recipient starts
  // empty. Text left from an earlier opening is replaced either way.
  Addr.text = customerEmail_ ? customerEmail_() : std::string();
}

void TEMAILREPORT::ShowError(const char* key) {
  platform_.dialogs.Message(MessageKind::Error, Text(key), MessageButtons::Ok);
}

void TEMAILREPORT::CreateMailClick() {
  CreateMail.enabled = false;
  MAILSTAT.text = Text(t::PreparingAttachment);
  // Checked before the path is built: an empty folder would leave "/" plus the file name, a path
  // at the root.
  if (state_.TempDir.empty()) {
    ShowError(t::NoTempFolder);
    CreateMail.enabled = true;
    return;
  }
  std::string attachment = state_.TempDir + "/" + ReportBaseName(state_.ProjectFileName) + ".pdf";
  if (!report_.ExportTo(ExportFormat::Pdf, attachment)) {
    ShowError(t::ExportFailed);
    modalResult = ModalResult::Cancel;
    return;
  }
  MAILSTAT.text = Text(t::OpeningMailProgram);
  int result =
      SendReportMail(platform_.mail, platform_.dialogs, SUBJECT.text, Memo1.text, attachment, Addr.text, {}, {}, {});
  // The offer is made only for MailNotAvailable; a report saved that way counts as done and closes
  // the dialog with Ok.
  if (result == MailNotAvailable && !OfferToSaveReport()) {
    // Nothing went: the dialog stays open with the message the user typed.
    MAILSTAT.text.clear();
    CreateMail.enabled = true;
    return;
  }
  MAILSTAT.text = Text(t::StatusOk);
  modalResult = ModalResult::Ok;
}

bool TEMAILREPORT::OfferToSaveReport() {
  const std::string text = TTranslationFormTexts().Text(translation_texts::kMailNotAvailable) + "\n\n" +
                           Text(t::NoMailProgram) + "\n" + Text(t::OfferToSave);
  if (platform_.dialogs.Message(MessageKind::Confirmation, text, MessageButtons::YesNo) != MessageAnswer::Yes) {
    return false;
  }
  // A save that does not succeed gives false, just like answering No, so the caller keeps the
  // dialog open in both cases.
  return report_.ExportChosen(ExportFormat::Pdf);
}

void TEMAILREPORT::GoBackButtonClick() { modalResult = ModalResult::Cancel; }

void TEMAILREPORT::FormClose() { CreateMail.enabled = true; }

}  // namespace fvx
