/*
 * Declares the program's options on a Qt parser, reads the arguments and answers questions about
 * them. The constructor registers the options, Parse fills the parser, and Files and QuitAfterShow
 * then read from it, so they need Parse to have run. Parse ends no process itself: it returns an
 * exit code, or nothing when the start-up should go on.
 */
#include "app/CommandLine.h"

#include <cstdio>

#include "app/ExitStatus.h"

namespace fvx {
namespace {

constexpr const char* kVersion = "1.03.00";

QCommandLineOption HiddenOption(const QString& name, const QString& description) {
  QCommandLineOption option(name, description);
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

}  // namespace

CommandLine::CommandLine()
    : help_(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and quit.")),
      version_(QStringList{QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Show the program's version and quit.")),
      quitAfterShow_(HiddenOption(QStringLiteral("quit-after-show"),
                                  QStringLiteral("Quit as soon as the main window is shown."))) {
  parser.setApplicationDescription(
      QStringLiteral("Ferravix estimates the energy, money and CO2 a variable frequency drive saves on a fan "
                     "or a pump."));
  parser.addOption(help_);
  parser.addOption(version_);
  parser.addOption(quitAfterShow_);
  // This only shapes the help text; Qt's parser does not limit the number of positional arguments.
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QStringLiteral("Project file (.BFV) to open. Arguments are joined by blanks, so a path with blanks "
                     "may be given unquoted."),
      QStringLiteral("[FILE.BFV]"));
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  QStringList arguments;
  // The program's name at index 0 is passed on too, because parse skips the first entry.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!parser.parse(arguments)) {
    Print(stderr, QStringLiteral("ferravix: %1\nTry 'ferravix --help'.\n").arg(parser.errorText()));
    return 1;
  }
  // Errors come first, then help, then version: an unknown option beside --help still returns 1,
  // and --help with --version prints only the help.
  if (parser.isSet(help_)) {
    // Qt puts this placeholder in the usage line when no application object exists to supply the
    // name.
    Print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("ferravix")) +
                      QLatin1Char('\n') + QLatin1String(ExitStatusHelp));
    return 0;
  }
  if (parser.isSet(version_)) {
    Print(stdout, QStringLiteral("ferravix %1\n").arg(QString::fromLatin1(kVersion)));
    return 0;
  }
  return std::nullopt;
}

std::vector<std::string> CommandLine::Files() const {
  std::vector<std::string> files;
  for (const QString& argument : parser.positionalArguments()) files.push_back(argument.toStdString());
  return files;
}

bool CommandLine::QuitAfterShow() const { return parser.isSet(quitAfterShow_); }

}  // namespace fvx
