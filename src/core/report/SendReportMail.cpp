#include "core/report/SendReportMail.h"

#include <filesystem>

#include "core/platform/Dialogs.h"
#include "core/platform/Mail.h"
#include "core/report/MapiErrorText.h"
#include "core/text/TTranslationFormTexts.h"

namespace fvx {

int SendReportMail(Mail& mail, Dialogs& dialogs, const std::string& subject, const std::string& body,
                   const std::string& attachmentPath, const std::string& recipientAddress,
                   const std::string& recipientName, const std::string& senderAddress, const std::string& senderName) {
  using namespace translation_texts;
  MailMessage message;
  message.subject = subject;
  message.body = body;
  message.recipient = recipientAddress;
  message.attachmentPath = attachmentPath;
  if (!attachmentPath.empty()) message.attachmentName = std::filesystem::path(attachmentPath).filename().string();
  int result = mail.Available() ? mail.Send(message) : MailNotAvailable;
  // A mail the user cancelled in the mail program needs no word; a failure or a refused logon
  // (2 and 3) is reported like every other error, since the mail did not go.
  if (result > 1)
    dialogs.Message(MessageKind::Error,
                    TTranslationFormTexts().Text(kMailErrorStart) + MapiErrorText(result) +
                        TTranslationFormTexts().Text(kMailErrorEnd),
                    MessageButtons::Ok);
  return result;
}

}  // namespace fvx
