#pragma once
// The mistakes of a headless command line that no single command can see: two commands at once,
// an option that the command given does not take, a second project for a command that reads one.
#include <QCommandLineParser>

#include <optional>
#include <string>
#include <vector>

namespace fvx {

// The mistake, without its final stop; none when the commands may go on and check the rest.
std::optional<std::string> CommandMistake(const QCommandLineParser& parser, const std::vector<std::string>& files);

}  // namespace fvx
