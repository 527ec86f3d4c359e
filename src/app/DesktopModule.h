#pragma once
// The desktop program, started from its module (every window and widget library lives there, so
// that the headless commands load none of them). The module is found at a place fixed when the
// program was built, relative to the program's own file: never in the working folder or from a
// path in the environment.
namespace fvx {

class CommandLine;

// The exit code of the message loop; 1 with a message on standard error when the module cannot
// be loaded.
int RunDesktopModule(int& argc, char** argv, const CommandLine& commandLine);

}  // namespace fvx
