#pragma once
// The plant summary for a terminal: the main columns of each project, then the totals, and a
// cancelled run's note.
#include <iosfwd>
#include <string>
#include <string_view>

namespace fvx {

class PlantSummary;

// A text from outside (a file name) as a terminal may show it: UTF-8, no control characters.
std::string TerminalText(std::string_view text);
void PrintSummaryText(const PlantSummary& summary, std::ostream& out);

}  // namespace fvx
