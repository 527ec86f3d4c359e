/*
 * Prints a project's energy estimate without a window. Run settles the command line, Estimate
 * opens the project and computes a page from it, and either PrintText or PrintJson writes that
 * page. Refusals take the same JSON path as results, with the page left out, so a program reading
 * the output finds the status and messages in the same place.
 */
#include "app/EstimateCommand.h"

#include <QCoreApplication>

#include <iostream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AlignedTable.h"
#include "app/EstimateJson.h"
#include "app/HeadlessProject.h"
#include "app/JsonWriter.h"
#include "app/UsageError.h"
#include "core/shell/CommandLinePath.h"
#include "core/shell/EstimatePage.h"
#include "core/shell/ProgramModels.h"
#include "core/state/ProjectState.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

// The cost table has no heading row, while the savings table carries its headings as its first
// row. Lines written directly go through ControlsShown; cells are handed to PrintTable as they
// are.
void PrintText(std::ostream& out, const EstimatePage& page) {
  out << ControlsShown(page.heading) << "\n\nAnnual energy cost\n";
  std::vector<std::vector<std::string>> costs;
  for (const auto& c : page.costList) costs.push_back({c.method, c.value});
  PrintTable(out, costs);
  out << "\nSavings of the drive\n";
  std::vector<std::vector<std::string>> rows{
      {"Compared to", "Cost savings", "Payback", "Energy savings (kWh)", "CO2 savings " + page.weightLabel}};
  for (const auto& r : page.rows) rows.push_back({r.method, r.saving, r.payback, r.kwh, r.co2});
  PrintTable(out, rows);
  out << '\n' << ControlsShown(page.co2Label) << '\n';
  if (!page.staticShareNote.empty()) out << ControlsShown(page.staticShareNote) << '\n';
  for (const std::string& warning : page.warnings) out << ControlsShown(warning) << '\n';
}

// The JSON of `--estimate --json`: one object, a space a level.
constexpr int kEstimateIndent = 1;

// What --json prints: the estimate's members where there is an estimate, then the run's status
// and every message it gave.
void PrintJson(std::ostream& out, int status, const std::vector<ShownMessage>& messages,
               const EstimatePage* page = nullptr) {
  std::string text;
  JsonWriter json(text, kEstimateIndent);
  json.Object();
  if (page) WriteEstimateMembers(json, *page);
  json.Member("status", status).Key("messages");
  WriteMessages(json, messages);
  json.End();
  out << text << '\n';
}

// Drops the prefix and the closing stops because the message's kind already marks an error:
// "Error: not found.\n" becomes "not found". The list is a copy, so the caller's messages do not
// change.
std::vector<ShownMessage> WithError(std::vector<ShownMessage> messages, std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '.')) text.pop_back();
  if (text.starts_with("Error: ")) text.erase(0, 7);
  messages.push_back({MessageKind::Error, text});
  return messages;
}

}  // namespace

// The duty command looks up --json by name in the same parser, so this registration serves it too.
EstimateCommand::EstimateCommand(QCommandLineParser& parser)
    : parser_(parser),
      estimate_(QStringLiteral("estimate"), QStringLiteral("Print the Energy Estimation page of FILE.BFV and quit.")),
      json_(QStringLiteral("json"), QStringLiteral("With --estimate or --summary: print the result as JSON.")) {
  parser.addOption(estimate_);
  parser.addOption(json_);
}

// --json alone is taken as a mistyped estimate rather than as a project to open on the desktop.
bool EstimateCommand::Requested() const { return parser_.isSet(estimate_) || parser_.isSet(json_); }

int EstimateCommand::Estimate(const std::string& path, bool json, std::ostream& out) {
  HeadlessProject project;
  project.LeaveGraphsUndrawn();
  // Collected as text because it is needed twice, on standard error and as a message in the JSON.
  std::ostringstream refusal;
  if (!project.OpenFanOrPump(path, "there is nothing to estimate", refusal)) {
    std::cerr << refusal.str();
    if (json) PrintJson(out, NotLoaded, WithError(project.Messages(), refusal.str()));
    return NotLoaded;
  }
  ProgramModels& models = project.models();
  const std::optional<fvx::Estimate> estimate = EstimateOfOpenedProject(models);
  // No estimate means a duty cycle that does not total 100. There is no page to print, so without
  // --json only the status tells.
  if (!estimate) {
    if (json) PrintJson(out, DutyNot100, project.Messages());
    return DutyNot100;
  }
  const EstimatePage page = PageOf(*estimate, models.fanform.Wording(), models.state.ApplicationType);
  // Settled before printing, since the JSON carries the status itself.
  const int status = project.FinishedStatus(estimate->complete);
  if (json) {
    PrintJson(out, status, project.Messages(), &page);
  } else {
    PrintText(out, page);
  }
  return status;
}

// No project has been opened at this point, so the mistake is the only message in the JSON.
int EstimateCommand::RefuseCommandLine(const std::string& mistake, std::ostream& out, std::ostream& err) const {
  PrintUsageError(err, mistake);
  if (parser_.isSet(estimate_) && parser_.isSet(json_)) PrintJson(out, ExitStatus::UsageError, WithError({}, mistake));
  return ExitStatus::UsageError;
}

int EstimateCommand::Run(int& argc, char** argv, const std::vector<std::string>& files) const {
  // The estimate draws nothing, so it needs neither a display nor a platform plugin.
  QCoreApplication application(argc, argv);
  // A missing file is reported ahead of a missing --estimate: --json alone, with no file, is told
  // that --estimate needs one.
  if (!parser_.isSet(estimate_) || files.empty()) {
    return RefuseCommandLine(files.empty() ? "--estimate needs a project file" : "--json goes with --estimate",
                             std::cout, std::cerr);
  }
  return Estimate(CommandLinePath(files), parser_.isSet(json_), std::cout);
}

}  // namespace fvx
