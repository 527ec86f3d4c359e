#include "core/summary/CsvText.h"

#include <charconv>
#include <cmath>

#include "core/text/Utf8.h"

namespace fvx {
namespace {

// A line break of a memo stays one; every other control character (escapes, bells, NUL, C1) is
// shown as U+FFFD, as the JSON does, so that a CSV printed on a terminal cannot steer it.
std::string ShownText(std::string_view text) {
  std::string unixLines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') unixLines += text[i];
  }
  return ControlsShown(unixLines);
}

}  // namespace

std::string CsvText(std::string_view text) {
  std::string field = ShownText(text);
  if (!field.empty() && std::string_view("=+-@").find(field.front()) != std::string_view::npos) {
    field.insert(field.begin(), '\'');
  }
  if (field.find_first_of(",\"\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

std::string CsvNumber(double value) {
  if (!std::isfinite(value)) return {};
  char buffer[400];  // room for the largest double written out without an exponent
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace fvx
