#pragma once
// The desktop program's start-up: splash, every model and window once, the main window, the loop.
namespace fvx {

class CommandLine;

// Returns the exit code of the message loop.
int RunDesktop(int& argc, char** argv, const CommandLine& commandLine);

}  // namespace fvx
