/*
 * Collects characters until a break, in one pass; two breaks in a row give an empty line between
 * them.
 */
#include "core/report/ReportTextLines.h"

namespace fvx {

std::vector<std::string> ReportTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    // Skips the LF so that a CR LF pair counts as one break.
    if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

}  // namespace fvx
