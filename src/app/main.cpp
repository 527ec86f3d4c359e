// Start-up of the desktop program and the headless commands.
#include <iostream>

#include "app/CommandLine.h"
#include "app/CommandMistake.h"
#include "app/DesktopModule.h"
#include "app/DutyCommand.h"
#include "app/EstimateCommand.h"
#include "app/ExportCommand.h"
#include "app/SummaryCommand.h"

int main(int argc, char** argv) {
  fvx::CommandLine commandLine;
  // Headless commands add their option to commandLine.parser here ...
  const fvx::EstimateCommand estimate(commandLine.parser);
  const fvx::ExportCommand exportReport(commandLine.parser);
  const fvx::SummaryCommand summary(commandLine.parser);
  const fvx::DutyCommand duty(commandLine.parser);
  if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;
  if (const auto mistake = fvx::CommandMistake(commandLine.parser, commandLine.Files())) {
    return estimate.RefuseCommandLine(*mistake, std::cout, std::cerr);
  }
  // ... and run here when it is set.
  // Before the estimate, which would take their --json for its own.
  if (duty.Requested()) return duty.Run(argc, argv, commandLine.Files());
  if (summary.Requested()) return summary.Run(argc, argv, commandLine.Files());
  if (estimate.Requested()) return estimate.Run(argc, argv, commandLine.Files());
  if (exportReport.Requested()) return exportReport.Run(argc, argv, commandLine.Files());
  return fvx::RunDesktopModule(argc, argv, commandLine);
}
