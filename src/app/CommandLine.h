#pragma once
// The program's command line: project file arguments (joined into one path by the start-up),
// --help and --version. Headless commands add their own options before Parse.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace fvx {

class CommandLine {
 public:
  CommandLine();

  QCommandLineParser parser;

  // Reads the arguments. An exit code when the run ends here: help or version printed (0), or
  // the command line was not understood (its message on standard error, 1).
  std::optional<int> Parse(int argc, char** argv);
  // The positional arguments, in order.
  std::vector<std::string> Files() const;
  // For measuring start-up: the desktop program ends as soon as its main window is shown.
  bool QuitAfterShow() const;

 private:
  QCommandLineOption help_;
  QCommandLineOption version_;
  QCommandLineOption quitAfterShow_;
};

}  // namespace fvx
