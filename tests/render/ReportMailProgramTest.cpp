// The mail program behind the e-mail dialog: xdg-email's arguments and exit statuses.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/XdgEmailMail.h"

namespace fvx {
namespace {

// A stand-in for xdg-email that records its arguments, one per NUL-ended record, and exits with `status`.
QString FakeMailProgram(const QTemporaryDir& folder, int status) {
  // The script writes its record to "args" in its own folder, where RecordedArguments finds it.
  QString path = folder.filePath(QStringLiteral("xdg-email"));
  QFile script(path);
  script.open(QIODevice::WriteOnly);
  // "$@" in quotes keeps an argument with spaces or newlines in one piece. NUL ends each record
  // because no program argument can contain it.
  script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$(dirname \"$0\")/args\"\nexit " +
               QByteArray::number(status) + "\n");
  // Closing writes out the buffered text before the script is run; Linux can also refuse to
  // execute a file that is still open for writing.
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

QStringList RecordedArguments(const QTemporaryDir& folder) {
  QFile file(folder.filePath(QStringLiteral("args")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
  // Every record ends in NUL, so the split leaves one empty piece at the end, which is removed. An
  // empty file gives just that piece and thus an empty list.
  arguments.removeLast();
  return arguments;
}

TEST(ReportMailProgram, TextsReachTheProgramAsTheyAreWithoutAShell) {
  QTemporaryDir folder;
  XdgEmailMail mail(FakeMailProgram(folder, 0));
  ASSERT_TRUE(mail.Available());
  MailMessage message;
  message.recipient = "-x@example.org";
  // A shell would run the touch command and strip the quotes; the recorded subject must equal this
  // text exactly.
  message.subject = "Report $(touch pwned) `id` ; \"quoted\"";
  message.body = "Line 1\nÖl & <more>";
  message.attachmentPath = "/tmp/ferravix/My Report.pdf";
  EXPECT_EQ(mail.Send(message), 0);
  EXPECT_EQ(RecordedArguments(folder),
            (QStringList{QStringLiteral("--utf8"), QStringLiteral("--to"), QStringLiteral("-x@example.org"),
                         QStringLiteral("--subject"), QString::fromStdString(message.subject), QStringLiteral("--body"),
                         QString::fromStdString(message.body), QStringLiteral("--attach"),
                         QString::fromStdString(message.attachmentPath)}));
  // The path is relative, so this looks in the test's working directory, which a child process
  // inherits by default.
  EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
}

TEST(ReportMailProgram, EmptyTextsAreLeftOut) {
  MailMessage message;
  message.attachmentPath = "/tmp/a.pdf";
  EXPECT_EQ(XdgEmailMail::Arguments(message),
            (QStringList{QStringLiteral("--utf8"), QStringLiteral("--attach"), QStringLiteral("/tmp/a.pdf")}));
}

TEST(ReportMailProgram, ExitStatusesBecomeMapiResults) {
  // Pairs of exit status and expected result of Send. Status 9 gives 2, as status 4 does.
  const std::pair<int, int> table[] = {{0, 0}, {1, 17}, {2, 11}, {3, -1}, {4, 2}, {5, 12}, {9, 2}};
  for (const auto& [status, result] : table) {
    SCOPED_TRACE(status);
    QTemporaryDir folder;
    EXPECT_EQ(XdgEmailMail(FakeMailProgram(folder, status)).Send(MailMessage{}), result);
  }
}

// The mail program holds the lock of the run's folder, so its attachment outlives the run while
// the mail program is still open; nothing else the program starts gets the descriptor.
TEST(ReportMailProgram, TheMailProgramInheritsTheFoldersLock) {
  QTemporaryDir folder;
  // O_CLOEXEC closes the descriptor when another program is executed, so the script can see it
  // only if it was handed on deliberately.
  const int lock = ::open(folder.path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(lock, 0);
  const QString program = folder.filePath(QStringLiteral("xdg-email"));
  QFile script(program);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  // The script looks for the same descriptor number in its own process and exits with 0 if it is
  // open, else with 9, which Send reports as 2.
  script.write("#!/bin/sh\n[ -e /proc/$$/fd/" + QByteArray::number(lock) + " ] && exit 0 || exit 9\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  XdgEmailMail mail(program);
  EXPECT_EQ(mail.Send(MailMessage{}), 2) << "without the lock handed on, the descriptor stays closed";
  // Must come before Send, since it affects the programs started afterwards.
  mail.KeepWhileRunning(lock);
  EXPECT_EQ(mail.Send(MailMessage{}), 0);
  ::close(lock);
}

TEST(ReportMailProgram, AMissingProgramIsNotAvailable) {
  XdgEmailMail mail(QStringLiteral("/nonexistent/xdg-email"));
  EXPECT_FALSE(mail.Available());
  // The same -1 that exit status 3 gives.
  EXPECT_EQ(mail.Send(MailMessage{}), -1);
}

}  // namespace
}  // namespace fvx
