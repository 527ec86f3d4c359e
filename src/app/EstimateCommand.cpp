#include "app/EstimateCommand.h"

#include <QCoreApplication>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "app/AlignedTable.h"
#include "app/EstimateJson.h"
#include "app/HeadlessProject.h"
#include "core/shell/CommandLinePath.h"
#include "core/shell/EstimatePage.h"
#include "core/shell/ProgramModels.h"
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
  if (!project.OpenFanOrPump(path, "there is nothing to estimate", std::cerr)) return NotLoaded;
  const std::optional<EstimatePage> page = EstimateOpenedProject(project.models());
  if (!page) return DutyNot100;
  if (json) {
    nlohmann::ordered_json estimate = EstimateJson(*page);
    estimate["messages"] = MessagesJson(project.Messages());
    out << estimate.dump(1) << '\n';
  } else {
    PrintText(out, *page);
  }
  return project.FinishedStatus();
}

int EstimateCommand::Run(int& argc, char** argv, const std::vector<std::string>& files) const {
  // The estimate draws nothing, so it needs neither a display nor a platform plugin.
  QCoreApplication application(argc, argv);
  if (!parser_.isSet(estimate_) || files.empty()) {
    std::cerr << "ferravix: " << (files.empty() ? "--estimate needs a project file" : "--json goes with --estimate")
              << ".\nTry 'ferravix --help'.\n";
    return 1;
  }
  return Estimate(CommandLinePath(files), parser_.isSet(json_), std::cout);
}

}  // namespace fvx
