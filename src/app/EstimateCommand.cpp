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
#include "app/UsageError.h"
#include "core/shell/CommandLinePath.h"
#include "core/shell/EstimatePage.h"
#include "core/shell/ProgramModels.h"
#include "core/state/ProjectState.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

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

// What a run that ends early prints with --json: its status and every message it gave.
void PrintStatusJson(std::ostream& out, int status, nlohmann::ordered_json messages) {
  out << nlohmann::ordered_json{{"status", status}, {"messages", std::move(messages)}}.dump(1) << '\n';
}

nlohmann::ordered_json WithError(nlohmann::ordered_json messages, std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '.')) text.pop_back();
  if (text.starts_with("Error: ")) text.erase(0, 7);
  messages.push_back({{"kind", "Error"}, {"text", text}});
  return messages;
}

}  // namespace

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
  std::ostringstream refusal;
  if (!project.OpenFanOrPump(path, "there is nothing to estimate", refusal)) {
    std::cerr << refusal.str();
    if (json) PrintStatusJson(out, NotLoaded, WithError(MessagesJson(project.Messages()), refusal.str()));
    return NotLoaded;
  }
  ProgramModels& models = project.models();
  const std::optional<fvx::Estimate> estimate = EstimateOfOpenedProject(models);
  if (!estimate) {
    if (json) PrintStatusJson(out, DutyNot100, MessagesJson(project.Messages()));
    return DutyNot100;
  }
  const EstimatePage page = PageOf(*estimate, models.fanform.Wording(), models.state.ApplicationType);
  const int status = project.FinishedStatus(estimate->complete);
  if (json) {
    nlohmann::ordered_json printed = EstimateJson(page);
    printed["status"] = status;
    printed["messages"] = MessagesJson(project.Messages());
    out << printed.dump(1) << '\n';
  } else {
    PrintText(out, page);
  }
  return status;
}

int EstimateCommand::RefuseCommandLine(const std::string& mistake, std::ostream& out, std::ostream& err) const {
  PrintUsageError(err, mistake);
  if (parser_.isSet(estimate_) && parser_.isSet(json_))
    PrintStatusJson(out, ExitStatus::UsageError, WithError({}, mistake));
  return ExitStatus::UsageError;
}

int EstimateCommand::Run(int& argc, char** argv, const std::vector<std::string>& files) const {
  // The estimate draws nothing, so it needs neither a display nor a platform plugin.
  QCoreApplication application(argc, argv);
  if (!parser_.isSet(estimate_) || files.empty()) {
    return RefuseCommandLine(files.empty() ? "--estimate needs a project file" : "--json goes with --estimate",
                             std::cout, std::cerr);
  }
  return Estimate(CommandLinePath(files), parser_.isSet(json_), std::cout);
}

}  // namespace fvx
