#pragma once
// The user's mail program through xdg-email, which opens a new message with subject, body,
// recipient and attachment filled in for the user to edit and send. The program is started with
// an argument list, never through a shell; its exit status is turned into a Simple MAPI result.
#include <QString>
#include <QStringList>

#include "core/platform/Mail.h"

namespace fvx {

class XdgEmailMail : public Mail {
 public:
  explicit XdgEmailMail(QString program = QStringLiteral("xdg-email"));
  bool Available() const override;
  // -1 when the mail program cannot be started.
  int Send(const MailMessage& message) override;

  // The arguments for one message; empty texts are left out, since xdg-email refuses them.
  static QStringList Arguments(const MailMessage& message);
  // xdg-email's exit status as a Simple MAPI result code.
  static int MapiResult(int exitStatus);
  // The mail program inherits this descriptor (the lock of the run's folder), so the folder and
  // its attachment stay for as long as the mail program runs, even after this run has ended.
  void KeepWhileRunning(int descriptor) { kept_ = descriptor; }

 private:
  QString Executable() const;
  QString program_;
  int kept_ = -1;
};

}  // namespace fvx
