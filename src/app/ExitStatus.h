#pragma once
// The exit statuses of the headless commands, one meaning each, listed by --help.
namespace fvx {

struct ExitStatus {
  static constexpr int Done = 0;
  static constexpr int UsageError = 1;     // the command line is not understood
  static constexpr int NotLoaded = 2;      // the file does not load, or is no fan or pump project
  static constexpr int DutyNot100 = 3;     // its duty cycle does not total 100
  static constexpr int NotWritten = 4;     // the graph pictures or the report cannot be written
  static constexpr int ValueReplaced = 5;  // done, but the file had a value the reader replaced
  static constexpr int NoFigures = 6;      // done, but a curve value of 0 stopped every figure
};

// The lines --help shows, one per status.
inline constexpr const char* ExitStatusHelp =
    "Exit status of --estimate, --export and --duty:\n"
    "  0  done\n"
    "  1  the command line was not understood: two commands, an option the command does not take,\n"
    "     a second project, or no format, output or project file (--duty: or no one column of the log)\n"
    "  2  the project file does not load, or is no fan or pump project (--duty: or the log gives no duty cycle)\n"
    "  3  the project's duty cycle does not total 100 %\n"
    "  4  the graph pictures, the report or the copy of the project could not be written, or the output\n"
    "     was refused\n"
    "  5  done, but the file had a value that could not be used and was replaced (see the messages)\n"
    "  6  done, but a curve value of 0 stopped the calculation, so the figures are blank (see the messages)\n";

}  // namespace fvx
