#pragma once
// The lines of a report text: texts typed on Windows end their lines in CR LF, ours in LF.
#include <string>
#include <string_view>
#include <vector>

namespace fvx {

// Splits at CR LF, LF or CR; a break at the very end does not open another line.
std::vector<std::string> ReportTextLines(std::string_view text);

}  // namespace fvx
