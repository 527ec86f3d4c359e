/*
 * Hands addresses to the desktop and starts programs as detached processes; starting a program and
 * asking whether it exists go through the same executable search.
 */
#include "platform/QtShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace fvx {

bool QtShell::OpenUrl(const std::string& url) {
  return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(url)));
}

bool QtShell::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  const QString executable = QStandardPaths::findExecutable(QString::fromStdString(program));
  // An empty result means the search found no such executable, so the caller gets false before any
  // process is started.
  if (executable.isEmpty()) return false;
  QStringList list;
  for (const auto& argument : arguments) list.append(QString::fromStdString(argument));
  return QProcess::startDetached(executable, list);
}

bool QtShell::ProgramExists(const std::string& program) const {
  return !program.empty() && !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

}  // namespace fvx
