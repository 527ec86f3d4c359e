#pragma once
// `ferravix --duty LOG [--column NAME|N] [--kind flow|percent|hz|kw] [--full-scale X] [--json]
// [PROJECT.BFV] [--output NEW.BFV]`: the duty cycle a plant's log gives, printed as text or JSON
// with the running hours and what was counted; with a project and --output, a copy of the project
// with that duty cycle. A project gives the system curve and the power for speed and power logs.
// Exit statuses as in ExitStatus.h: 0, 1 for a usage error (also a log with several columns of
// numbers and none named), 2 when the log or the project does not load or the log gives no duty
// cycle, 4 when the copy cannot be written, 5 when the project had a value the reader replaced.
#include <QCommandLineOption>
#include <QCommandLineParser>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/dutylog/DutyLogReader.h"

namespace fvx {

class DutyCommand {
 public:
  struct Request {
    std::string log;
    DutyLogRequest reading;
    std::optional<double> fullScale;
    bool json = false;
    std::string project;  // empty without one
    std::string output;   // empty without one
  };

  // Adds --duty and its options to the program's command line; --json and --output are the
  // estimate's and the export's.
  explicit DutyCommand(QCommandLineParser& parser);
  bool Requested() const;
  // Creates the Qt application object itself.
  int Run(int& argc, char** argv, const std::vector<std::string>& files) const;
  // The command proper, once the application object exists.
  static int Duty(Request request, std::ostream& out, std::ostream& err);

 private:
  // The request the options make, or the usage error's text.
  std::optional<Request> RequestOf(const std::vector<std::string>& files, std::string& problem) const;

  const QCommandLineParser& parser_;
  QCommandLineOption duty_;
  QCommandLineOption column_;
  QCommandLineOption kind_;
  QCommandLineOption fullScale_;
  QCommandLineOption dateOrder_;
  QCommandLineOption stopped_;
};

}  // namespace fvx
