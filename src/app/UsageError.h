#pragma once
// How a headless command refuses a command line it does not understand: the mistake, the usage
// line and the pointer to --help on standard error, exit status 1.
#include <ostream>
#include <string_view>

namespace fvx {

inline constexpr const char* UsageLine =
    "Usage: ferravix --estimate [--json] PROJECT.BFV | --export FORMAT --output FILE PROJECT.BFV | "
    "--summary [--csv | --json] PATH... | --duty LOG [options] [PROJECT.BFV [--output NEW.BFV]]";

// `mistake` without its final stop ("--export needs --output PATH").
void PrintUsageError(std::ostream& err, std::string_view mistake);

}  // namespace fvx
