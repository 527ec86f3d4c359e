/*
 * Cuts a log line into fields without copying, letting double quotes protect separators inside a
 * field. The fields are views into the caller's line and last only as long as its text does.
 * Doubled quotes stay doubled in them until Unquoted makes a copy with each pair reduced to one.
 */
#include "core/dutylog/LogFields.h"

namespace fvx {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The end of the quoted field that starts at `open`: the quote that is not doubled.
std::size_t ClosingQuote(std::string_view line, std::size_t open) {
  std::size_t at = open + 1;
  while (at < line.size()) {
    if (line[at] == '"') {
      if (at + 1 < line.size() && line[at + 1] == '"') {
        // Steps over both quotes of a pair: in "a""b" the quotes at 2 and 3 are passed and the one
        // at 5 closes the field.
        at += 2;
        continue;
      }
      return at;
    }
    ++at;
  }
  return std::string_view::npos;
}

}  // namespace

void SplitLogFields(std::string_view line, char separator, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t start = 0;
  while (true) {
    // Looks past blanks for an opening quote, but stops at a tab or space that is itself the
    // separator, so that an empty field is not swallowed.
    std::size_t at = start;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t') && line[at] != separator) ++at;
    std::size_t end = 0;
    if (at < line.size() && line[at] == '"') {
      const std::size_t close = ClosingQuote(line, at);
      if (close != std::string_view::npos) {
        fields.push_back(line.substr(at + 1, close - at - 1));
        // Text between the closing quote and the next separator is dropped. A separator of 0 makes
        // the line a single field.
        end = separator == 0 ? std::string_view::npos : line.find(separator, close + 1);
        if (end == std::string_view::npos) return;
        start = end + 1;
        continue;
      }
    }
    // A quote that is never closed also ends up here and is split as plain text.
    end = separator == 0 ? std::string_view::npos : line.find(separator, start);
    fields.push_back(Trimmed(line.substr(start, end == std::string_view::npos ? line.size() - start : end - start)));
    // A line ending in a separator yields a last empty field, and an empty line yields one empty
    // field.
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

std::string Unquoted(std::string_view field) {
  std::string text;
  text.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    text += field[i];
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
  }
  return text;
}

}  // namespace fvx
