#pragma once
// `ferravix --export FORMAT --output PATH FILE.BFV`: the project's report written in one of the
// seven export formats, with the program's own start-up, Open command and wizard, as a user would
// get it from the Report page. Lets a script produce the reports of many projects.
// Exit statuses as in ExitStatus.h: 0; 1 for a command line that names no format, output or file;
// 2 when the file does not load (or is no fan or pump project); 3 when its duty cycle does not
// total 100; 4 when the graph pictures or the report cannot be written (also when the run has no
// private temporary folder); 5 when the report was written but the reader replaced a value.
// Messages go to standard error.
#include <QCommandLineOption>
#include <QCommandLineParser>

#include <iosfwd>
#include <string>
#include <vector>

#include "app/ExitStatus.h"
#include "core/report/ExportFormat.h"

namespace fvx {

class ExportCommand {
 public:
  static constexpr int UsageError = ExitStatus::UsageError;
  static constexpr int NotLoaded = ExitStatus::NotLoaded;
  static constexpr int DutyNot100 = ExitStatus::DutyNot100;
  static constexpr int NotWritten = ExitStatus::NotWritten;

  // Adds --export and --output to the program's command line.
  explicit ExportCommand(QCommandLineParser& parser);
  bool Requested() const;
  // Creates the Qt application itself, with the offscreen platform when there is no display.
  int Run(int& argc, char** argv, const std::vector<std::string>& files) const;
  // The command proper, once the application object exists.
  static int Export(ExportFormat format, const std::string& output, const std::string& project, std::ostream& err);

 private:
  const QCommandLineParser& parser_;
  QCommandLineOption export_;
  QCommandLineOption output_;
};

}  // namespace fvx
