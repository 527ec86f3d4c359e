#include "core/report/SendReportMail.h"

#include <filesystem>

#include "core/platform/Dialogs.h"
#include "core/platform/Mail.h"
#include "core/project/TTranslationFormTexts.h"
#include "core/report/MapiErrorText.h"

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
  // Without a mail program the user is told so, rather than left believing the mail went.
  if (result == MailNotAvailable)
    dialogs.Message(MessageKind::Information, TTranslationFormTexts().Text(kMailNotAvailable), MessageButtons::Ok);
  // Cancelled, failed and refused logons (1 to 3) are the mail program's own business.
  if (result > 3)
    dialogs.Message(MessageKind::Error,
                    TTranslationFormTexts().Text(kMailErrorStart) + MapiErrorText(result) +
                        TTranslationFormTexts().Text(kMailErrorEnd),
                    MessageButtons::Ok);
  return result;
}

}  // namespace fvx
