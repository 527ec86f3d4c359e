/*
 * Turns a plant's log into a duty cycle and, on request, into a changed copy of a project. The
 * options become one Request, which Run has checked as a whole before Duty opens a file. Duty then
 * reads the log with a scale that may depend on the project's drive, prints the result and writes
 * the copy last. Every way out is an exit status, with its message on the error stream where the
 * run was refused or the copy failed.
 */
#include "app/DutyCommand.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/DutyOutput.h"
#include "app/ExitStatus.h"
#include "app/HeadlessProject.h"
#include "app/UsageError.h"
#include "core/analysis/TFANFORM.h"
#include "core/dutylog/LogNumber.h"
#include "core/dutylog/MeasuredDutyText.h"
#include "core/dutylog/MeasuredDutyTexts.h"
#include "core/dutylog/ProjectDrive.h"
#include "core/shell/CommandLinePath.h"
#include "core/shell/ProgramModels.h"

namespace fvx {
namespace {

// Compares with KindName, so the names accepted here and the name printed in the JSON stay the
// same. A new kind has to join this list too, or its name is refused.
std::optional<ReadingKind> KindByName(const std::string& name) {
  for (const ReadingKind kind :
       {ReadingKind::FlowPercent, ReadingKind::FlowUnit, ReadingKind::SpeedHz, ReadingKind::PowerKw}) {
    if (name == KindName(kind)) return kind;
  }
  return std::nullopt;
}

// None stands for an unknown name, which RequestOf keeps apart from DateOrder::Unknown, the value
// for an option not given.
std::optional<DateOrder> DateOrderByName(const std::string& name) {
  if (name == "day-month") return DateOrder::DayMonth;
  if (name == "month-day") return DateOrder::MonthDay;
  return std::nullopt;
}

// The same file, also through a link; false when either is missing.
bool SameFile(const std::string& a, const std::string& b) {
  // The overload with an error code answers false instead of throwing, so an output that does not
  // exist yet counts as a different file.
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

// The project as it was opened, with the measured duty cycle, written to `output`.
bool WriteCopy(ProgramModels& models, const MeasuredDuty& duty, const std::string& output) {
  // Changes only this run's models. The project file keeps its content because Duty has already
  // refused an output that is the project itself.
  models.fanform.TakeMeasuredDuty(duty.shares, std::nullopt);
  models.fanform.set_fields(1);
  return models.document.WriteProjectFile(output);
}

}  // namespace

DutyCommand::DutyCommand(QCommandLineParser& parser)
    : parser_(parser),
      duty_(QStringLiteral("duty"),
            QStringLiteral("Print the duty cycle a plant's log (CSV or TSV) gives, with the running hours, and quit. "
                           "With a project, speed and power go through its system curve."),
            QStringLiteral("LOG")),
      column_(QStringLiteral("column"),
              QStringLiteral("With --duty: the log's column of values, by name or number from 1 (default: the one "
                             "column of numbers that is not the time)."),
              QStringLiteral("NAME|N")),
      kind_(QStringLiteral("kind"),
            QStringLiteral("With --duty: the values are percent (flow in % of design, or 0-1; the default), flow (in a "
                           "unit, with --full-scale), hz (drive speed, --full-scale the motor's nominal Hz) or kw "
                           "(drive power, --full-scale the power at 100 % flow; by default the project's)."),
            QStringLiteral("KIND")),
      fullScale_(QStringLiteral("full-scale"), QStringLiteral("With --duty: the full scale of --kind flow, hz or kw."),
                 QStringLiteral("X")),
      dateOrder_(QStringLiteral("date-order"),
                 QStringLiteral("With --duty: day-month or month-day, for dates the log does not tell."),
                 QStringLiteral("ORDER")),
      stopped_(QStringLiteral("stopped"),
               QStringLiteral("With --duty: a value of the column that marks the drive stopped."),
               QStringLiteral("VALUE")) {
  // The parser keeps its own copies, and the members remain as the keys for asking it. Requested
  // goes through the same list, so an option added to one belongs in the other.
  for (const QCommandLineOption* option : {&duty_, &column_, &kind_, &fullScale_, &dateOrder_, &stopped_}) {
    parser.addOption(*option);
  }
}

// Any one of the options is enough, even without --duty: a lone --kind then gets its usage error
// from RequestOf instead of being passed over.
bool DutyCommand::Requested() const {
  for (const QCommandLineOption* option : {&duty_, &column_, &kind_, &fullScale_, &dateOrder_, &stopped_}) {
    if (parser_.isSet(*option)) return true;
  }
  return false;
}

// Reads every option first, then names one problem, the first that applies in the order of the
// chain. `--kind speed` without --duty is therefore told about --duty, not about the kind. An
// empty problem also means that kind and order hold values, which the lines after the check rely
// on.
std::optional<DutyCommand::Request> DutyCommand::RequestOf(const std::vector<std::string>& files,
                                                           std::string& problem) const {
  Request request;
  request.log = parser_.value(duty_).toStdString();
  request.reading.column = parser_.value(column_).toStdString();
  request.reading.stoppedValue = parser_.value(stopped_).toStdString();
  // Asked by name because other commands own these two options; they must be in the same parser
  // before it parses.
  request.json = parser_.isSet(QStringLiteral("json"));
  request.output = parser_.value(QStringLiteral("output")).toStdString();
  if (!files.empty()) request.project = CommandLinePath(files);
  // The default depends on whether the option was given, not on its text: an empty --kind is an
  // unknown name and is refused.
  const std::optional<ReadingKind> kind =
      KindByName(parser_.isSet(kind_) ? parser_.value(kind_).toStdString() : "percent");
  const std::optional<DateOrder> order =
      parser_.isSet(dateOrder_) ? DateOrderByName(parser_.value(dateOrder_).toStdString()) : DateOrder::Unknown;
  // Stays none both without the option and for text that is no number, so the check below asks
  // isSet as well.
  if (parser_.isSet(fullScale_)) request.fullScale = ReadLogNumber(parser_.value(fullScale_).toStdString(), '.');
  problem = !parser_.isSet(duty_) ? "--column, --kind, --full-scale, --date-order and --stopped go with --duty"
            : request.log.empty() ? "--duty needs a log file"
            : !kind               ? "--kind takes flow, percent, hz or kw"
            : !order              ? "--date-order takes day-month or month-day"
            : parser_.isSet(fullScale_) && !request.fullScale    ? "--full-scale takes a number such as 120 or 49.5"
            : !request.output.empty() && request.project.empty() ? "--output needs a project file to copy"
                                                                 : "";
  if (!problem.empty()) return std::nullopt;
  request.reading.scale.kind = *kind;
  request.reading.dateOrder = *order;
  return request;
}

// The order matters: the output is compared with the inputs before anything is opened, the project
// is opened before the log is read because the scale may need its drive, and the result is printed
// before the copy is tried. The request is taken by value since its scale is filled in on the way.
int DutyCommand::Duty(Request request, std::ostream& out, std::ostream& err) {
  for (const std::string* input : {&request.project, &request.log}) {
    if (!request.output.empty() && SameFile(*input, request.output)) {
      err << "Error: --output " << request.output << " is " << (input == &request.log ? "the log" : "the project")
          << " itself; nothing was written.\n";
      return ExitStatus::UsageError;
    }
  }
  std::ifstream in(request.log, std::ios::binary);
  if (!in) {
    err << "Error: " << MeasuredDutyTexts().Text(measured_duty_text::NotOpened) << request.log << " ("
        << std::strerror(errno) << ").\n";
    return ExitStatus::NotLoaded;
  }
  // Made even without a project, because the separators for the printed numbers come from its
  // state and the final status from its ValueReplaced.
  HeadlessProject headless;
  headless.LeaveGraphsUndrawn();
  ProgramModels& models = headless.models();
  std::optional<ProjectDrive> drive;
  if (!request.project.empty()) {
    if (!headless.OpenFanOrPump(request.project, "there is no duty cycle to take into it", err)) {
      return ExitStatus::NotLoaded;
    }
    drive = ProjectDriveOf(models.fanform, models.state);
  }
  const ReadingKind kind = request.reading.scale.kind;
  // Replaces the whole scale, kind included, which is why the kind was taken out first. Without a
  // project the drive is none.
  request.reading.scale = ScaleOf(kind, request.fullScale, drive);
  const DutyLogOutcome outcome = ReadDutyLog(in, request.reading);
  const Separators separators = SeparatorsOf(models.state);
  // Comes before the outcome is looked at: a read that broke off midway would otherwise pass for a
  // fault of the log, or for a duty cycle of the part that was read.
  if (in.bad()) {
    err << "Error: " << MeasuredDutyTexts().Text(measured_duty_text::NotOpened) << request.log << ".\n";
    return ExitStatus::NotLoaded;
  }
  if (outcome.error) {
    err << "Error: " << request.log << ": " << DutyLogErrorText(*outcome.error, kind, separators) << '\n';
    // Several columns of numbers can be settled on the command line with --column, so that one is
    // a usage error; other problems lie in the log.
    return outcome.error->problem == DutyLogProblem::SeveralColumns ? ExitStatus::UsageError : ExitStatus::NotLoaded;
  }
  if (request.json) {
    out << MeasuredDutyJson(request.log, kind, *outcome.duty) << '\n';
  } else {
    PrintMeasuredDuty(out, request.log, *outcome.duty, separators);
  }
  // The result is already on `out` here, so a caller can get a full answer together with the
  // status NotWritten.
  if (!request.output.empty() && !WriteCopy(models, *outcome.duty, request.output)) {
    err << "Error: the copy " << request.output << " was not written; " << request.project << " is as it was.\n";
    return ExitStatus::NotWritten;
  }
  return headless.ValueReplaced() ? ExitStatus::ValueReplaced : ExitStatus::Done;
}

// An error in the request ends the run before the log or the project is touched. The application
// object is a local and so outlives the call to Duty.
int DutyCommand::Run(int& argc, char** argv, const std::vector<std::string>& files) const {
  QCoreApplication application(argc, argv);
  std::string problem;
  std::optional<Request> request = RequestOf(files, problem);
  if (!request) {
    PrintUsageError(std::cerr, problem);
    return ExitStatus::UsageError;
  }
  return Duty(std::move(*request), std::cout, std::cerr);
}

}  // namespace fvx
