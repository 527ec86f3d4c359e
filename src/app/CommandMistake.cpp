#include "app/CommandMistake.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace fvx {
namespace {

struct CommandForm {
  QString command;
  QStringList takes;  // the command's own options
  bool oneProject;
};

const std::vector<CommandForm>& Forms() {
  static const std::vector<CommandForm> forms{
      {QStringLiteral("estimate"), {QStringLiteral("json")}, true},
      {QStringLiteral("export"), {QStringLiteral("output")}, true},
      {QStringLiteral("summary"), {QStringLiteral("csv"), QStringLiteral("json")}, false},
      {QStringLiteral("duty"),
       {QStringLiteral("column"), QStringLiteral("kind"), QStringLiteral("full-scale"), QStringLiteral("date-order"),
        QStringLiteral("stopped"), QStringLiteral("json"), QStringLiteral("output")},
       true},
  };
  return forms;
}

// Every option some command takes, each once.
QStringList CommandOptions() {
  QStringList options;
  for (const CommandForm& form : Forms()) options += form.takes;
  options.removeDuplicates();
  return options;
}

std::string Dashed(const QString& name) { return "--" + name.toStdString(); }

// Pieces of one path with blanks, given unquoted, are joined as the desktop start joins them;
// two arguments that each look like a project are two projects.
bool SecondProjectGiven(const std::vector<std::string>& files) {
  const auto looksLikeProject = [](const std::string& file) {
    const QString path = QString::fromStdString(file);
    return path.endsWith(QStringLiteral(".bfv"), Qt::CaseInsensitive) || QFileInfo(path).isFile();
  };
  return std::count_if(files.begin(), files.end(), looksLikeProject) > 1;
}

}  // namespace

std::optional<std::string> CommandMistake(const QCommandLineParser& parser, const std::vector<std::string>& files) {
  std::vector<const CommandForm*> given;
  for (const CommandForm& form : Forms()) {
    if (parser.isSet(form.command)) given.push_back(&form);
  }
  if (given.size() > 1) {
    return Dashed(given[0]->command) + " and " + Dashed(given[1]->command) + " cannot be given together";
  }
  // --json or --csv alone is a mistyped command, which that command names.
  if (given.empty()) {
    return parser.isSet(QStringLiteral("output")) ? std::optional<std::string>("--output goes with --export")
                                                  : std::nullopt;
  }
  const CommandForm& form = *given.front();
  for (const QString& option : CommandOptions()) {
    if (parser.isSet(option) && !form.takes.contains(option)) {
      return Dashed(form.command) + " does not take " + Dashed(option);
    }
  }
  if (form.oneProject && SecondProjectGiven(files)) return Dashed(form.command) + " takes one project file";
  return std::nullopt;
}

}  // namespace fvx
