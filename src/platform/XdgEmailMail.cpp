#include "platform/XdgEmailMail.h"

#include <fcntl.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace fvx {
namespace {

// Simple MAPI result codes the exit statuses map onto.
constexpr int MapiSuccess = 0;
constexpr int MapiFailure = 2;
constexpr int MapiAttachmentNotFound = 11;
constexpr int MapiAttachmentOpenFailure = 12;
constexpr int MapiInvalidMessage = 17;
constexpr int NoMailProgram = -1;

// A mail program may stay in the foreground until its window closes; after this long the
// message counts as handed over.
constexpr int HandOverMilliseconds = 30000;

}  // namespace

XdgEmailMail::XdgEmailMail(QString program) : program_(std::move(program)) {}

QString XdgEmailMail::Executable() const {
  if (program_.contains(QLatin1Char('/'))) return QFileInfo(program_).isExecutable() ? program_ : QString();
  return QStandardPaths::findExecutable(program_);
}

bool XdgEmailMail::Available() const { return !Executable().isEmpty(); }

QStringList XdgEmailMail::Arguments(const MailMessage& message) {
  QStringList arguments{QStringLiteral("--utf8")};
  auto add = [&arguments](const char* option, const std::string& value) {
    if (!value.empty()) arguments << QLatin1String(option) << QString::fromStdString(value);
  };
  // Every text follows its option, so none can be taken for an option of its own.
  add("--to", message.recipient);
  add("--subject", message.subject);
  add("--body", message.body);
  add("--attach", message.attachmentPath);
  return arguments;
}

int XdgEmailMail::MapiResult(int exitStatus) {
  switch (exitStatus) {
    case 0: return MapiSuccess;
    case 1: return MapiInvalidMessage;         // xdg-email refused the arguments
    case 2: return MapiAttachmentNotFound;     // a file does not exist
    case 3: return NoMailProgram;              // no tool to open a mail program with
    case 5: return MapiAttachmentOpenFailure;  // no permission to read the file
    default: return MapiFailure;               // 4: the mail program failed
  }
}

int XdgEmailMail::Send(const MailMessage& message) {
  QString executable = Executable();
  if (executable.isEmpty()) return NoMailProgram;
  auto* process = new QProcess;
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  if (kept_ >= 0) process->setChildProcessModifier([descriptor = kept_] { ::fcntl(descriptor, F_SETFD, 0); });
  process->start(executable, Arguments(message));
  if (!process->waitForStarted()) {
    delete process;
    return NoMailProgram;
  }
  if (!process->waitForFinished(HandOverMilliseconds)) {
    // Still open: leave it running and let the object go when it ends.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return MapiSuccess;
  }
  int result = process->exitStatus() == QProcess::NormalExit ? MapiResult(process->exitCode()) : MapiFailure;
  delete process;
  return result;
}

}  // namespace fvx
