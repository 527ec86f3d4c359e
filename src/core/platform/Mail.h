#pragma once
// Handing a message to the user's mail program, as Simple MAPI's MAPISendMail did.
#include <string>

namespace fvx {

struct MailMessage {
  std::string recipient;
  std::string subject;
  std::string body;
  std::string attachmentPath;
  std::string attachmentName;
};

class Mail {
 public:
  virtual ~Mail() = default;
  virtual bool Available() const = 0;
  // Returns a Simple MAPI result code (0 success).
  virtual int Send(const MailMessage& message) = 0;
};

}  // namespace fvx
