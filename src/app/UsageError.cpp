/*
 * Writes a command-line refusal as three lines to the given stream.
 */
#include "app/UsageError.h"

namespace fvx {

// Only prints; the caller must return the exit status itself.
void PrintUsageError(std::ostream& err, std::string_view mistake) {
  err << "ferravix: " << mistake << ".\n" << UsageLine << "\nTry 'ferravix --help'.\n";
}

}  // namespace fvx
