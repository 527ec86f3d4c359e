#pragma once
// `ferravix --estimate [--json] FILE.BFV`: the Energy Estimation page of a project, printed as
// an aligned table or as one JSON object, with the program's own start-up and Open command.
// Exit statuses as in ExitStatus.h: 0, 2 when the file does not load (or is no fan or pump
// project), 3 when its duty cycle does not total 100, 5 when the reader replaced a value.
#include <QCommandLineOption>
#include <QCommandLineParser>

#include <iosfwd>
#include <string>
#include <vector>

#include "app/ExitStatus.h"

namespace fvx {

class EstimateCommand {
 public:
  static constexpr int NotLoaded = ExitStatus::NotLoaded;
  static constexpr int DutyNot100 = ExitStatus::DutyNot100;

  // Adds --estimate and --json to the program's command line.
  explicit EstimateCommand(QCommandLineParser& parser);
  // True for --estimate, and for --json without it (a usage error the command reports).
  bool Requested() const;
  // Creates the Qt application object itself.
  int Run(int& argc, char** argv, const std::vector<std::string>& files) const;
  // Refuses the command line with `mistake` on `err`, and on `out` too as the JSON object of
  // status 1 when --estimate --json was asked for; answers 1.
  int RefuseCommandLine(const std::string& mistake, std::ostream& out, std::ostream& err) const;
  // The command proper, once the application object exists. With `json`, one JSON object with
  // "status" and "messages" is printed whatever the status.
  static int Estimate(const std::string& path, bool json, std::ostream& out);

 private:
  const QCommandLineParser& parser_;
  QCommandLineOption estimate_;
  QCommandLineOption json_;
};

}  // namespace fvx
