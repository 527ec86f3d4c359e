// Start-up of the desktop program and the headless commands.
#include "app/CommandLine.h"
#include "app/DesktopStart.h"

int main(int argc, char** argv) {
  fvx::CommandLine commandLine;
  // Headless commands add their option to commandLine.parser here ...
  if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;
  // ... and run here when it is set.
  return fvx::RunDesktop(argc, argv, commandLine);
}
