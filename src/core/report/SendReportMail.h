#pragma once
// Hands a message with the report attached to the user's mail program, which shows it for
// editing and sending. Returns the Simple MAPI result code, -1 when no mail program can be started;
// that one shows nothing here, since the caller offers the user another way.
#include <string>

namespace fvx {

class Dialogs;
class Mail;

// Any text may be empty; without a recipient address the message has no recipient. The mail
// program knows its own sender, so the sender arguments only stand in for the names Simple MAPI
// took; an empty recipient name stands for the address.
int SendReportMail(Mail& mail, Dialogs& dialogs, const std::string& subject, const std::string& body,
                   const std::string& attachmentPath, const std::string& recipientAddress,
                   const std::string& recipientName, const std::string& senderAddress, const std::string& senderName);

// The Simple MAPI result of a cancelled message and of a message that went.
inline constexpr int MapiSuccess = 0;
inline constexpr int MailNotAvailable = -1;

}  // namespace fvx
