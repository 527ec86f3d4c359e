#include "app/EstimateCommand.h"

#include <QCoreApplication>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "app/EstimateJson.h"
#include "app/EstimatePage.h"
#include "app/ExitStatus.h"
#include "app/HeadlessProject.h"
#include "core/shell/ProgramModels.h"

namespace fvx {

EstimateCommand::EstimateCommand(QCommandLineParser& parser)
    : parser_(parser),
      estimate_(QStringLiteral("estimate"), QStringLiteral("Print the Energy Estimation page of FILE.BFV and quit.")),
      json_(QStringLiteral("json"), QStringLiteral("With --estimate: print the page as one JSON object.")) {
  parser.addOption(estimate_);
  parser.addOption(json_);
}

// --json alone is taken as a mistyped estimate rather than as a project to open on the desktop.
bool EstimateCommand::Requested() const { return parser_.isSet(estimate_) || parser_.isSet(json_); }

int EstimateCommand::Estimate(const std::string& path, bool json, std::ostream& out) {
  HeadlessProject project;
  switch (project.Open(path)) {
    case HeadlessProject::Opened::NotLoaded:
      return NotLoaded;
    case HeadlessProject::Opened::NoWizard:
      std::cerr << "Error: " << path << " is not a fan or pump project; there is nothing to estimate.\n";
      return NotLoaded;
    case HeadlessProject::Opened::Estimable:
      break;
  }
  TFANFORM& wizard = project.models().fanform;
  if (!wizard.DutyTotalValid()) {
    // The System Data page is where the wizard explains a duty cycle that does not total 100.
    wizard.PageControl1.activePageIndex = TFANFORM::PageSystem;
    wizard.DutyTotalValid();
    return DutyNot100;
  }
  const EstimatePage page = ReadEstimatePage(project.models());
  if (json) {
    out << EstimateJson(page, project.Messages()).dump(1) << '\n';
  } else {
    PrintEstimateText(out, page);
  }
  return project.ValueReplaced() ? ExitStatus::ValueReplaced : ExitStatus::Done;
}

int EstimateCommand::Run(int& argc, char** argv, const std::vector<std::string>& files) const {
  // The estimate draws nothing, so it needs neither a display nor a platform plugin.
  QCoreApplication application(argc, argv);
  if (!parser_.isSet(estimate_) || files.empty()) {
    std::cerr << "ferravix: " << (files.empty() ? "--estimate needs a project file" : "--json goes with --estimate")
              << ".\nTry 'ferravix --help'.\n";
    return 1;
  }
  // As on the desktop command line, the arguments joined by blanks name one file.
  std::string path = files.front();
  for (std::size_t i = 1; i < files.size(); ++i) path += " " + files[i];
  return Estimate(path, parser_.isSet(json_), std::cout);
}

}  // namespace fvx
