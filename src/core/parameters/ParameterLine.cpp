#include "core/parameters/ParameterLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/format/NumberFormat.h"
#include "core/format/ShortDecimal.h"

namespace fvx {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool LooksLikeParameterLine(std::string_view line) {
  return line.size() >= 12 && line[0] == 'P' && line[5] == 'A' && line[6] == '1' && line[7] == '-' &&
         IsDigit(line[8]) && IsDigit(line[9]);
}

// Digits from the 2nd character on, ended by ",", ":" or "=" no later than the 5th; 0 when not.
int PositionOf(std::string_view line) {
  int position = 0;
  for (std::size_t i = 1; i < 5; ++i) {
    const char c = line[i];
    if (c == ',' || c == ':' || c == '=') return position;
    if (!IsDigit(c)) return 0;
    position = position * 10 + (c - '0');
  }
  return 0;
}

// The value's text read in the pass that checks it: its digits as one whole number, where its
// point stands, and whether it is a sign (optional), digits and a point (optional).
struct ValueText {
  std::size_t end = 0;  // where its ";" stands
  std::uint64_t digits = 0;
  std::size_t point = 0;  // 0 without one
  bool negative = false;
  bool shortForm = true;
};

// "-", "." and digits from the 12th character on, ended by ";" no later than the 20th; nothing
// when not.
std::optional<ValueText> ValueTextOf(std::string_view line) {
  constexpr std::size_t start = 11;
  constexpr std::size_t latestEnd = 19;
  const std::size_t last = std::min(line.size(), latestEnd + 1);
  ValueText text;
  std::size_t end = start;
  for (; end < last && line[end] != ';'; ++end) {
    const char c = line[end];
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};  // wraps below '0'
    if (digit <= 9) {
      text.digits = text.digits * 10 + digit;
    } else if (c == '.') {
      text.shortForm = text.shortForm && text.point == 0;
      text.point = end;
    } else if (c == '-') {
      text.shortForm = text.shortForm && end == start;
      text.negative = true;
    } else {
      return std::nullopt;
    }
  }
  if (end == start || end == last) return std::nullopt;
  text.end = end;
  // A digit at least; the general reading takes ".5" and "5." as this reading does.
  const std::size_t marks = std::size_t{text.negative} + std::size_t{text.point != 0};
  text.shortForm = text.shortForm && end - start > marks;
  return text;
}

// The line's value: a short form from the digits read already, to the double the general reading
// gives, any other form by the general reading.
bool ValueOf(std::string_view line, float& value) {
  const std::optional<ValueText> text = ValueTextOf(line);
  if (!text) return false;
  double number = 0;
  if (text->shortForm) {
    number = ShortDecimalValue(text->digits, text->point == 0 ? 0 : text->end - text->point - 1, text->negative);
  } else if (!ReadPlainNumber(line.substr(11, text->end - 11), number) ||
             std::fabs(number) > std::numeric_limits<float>::max()) {
    return false;
  }
  value = static_cast<float>(number);
  return true;
}

}  // namespace

ParameterLineRead ReadParameterLine(std::string_view comparison) {
  ParameterLineRead read;
  if (!LooksLikeParameterLine(comparison)) return read;
  read.status = ParameterLineRead::Status::Malformed;
  ParameterLine& line = read.line;
  line.letter = comparison[5];
  line.digit = comparison[6];
  line.listNumber = (comparison[8] - '0') * 10 + (comparison[9] - '0');
  line.position = PositionOf(comparison);
  if (line.position == 0 || !ValueOf(comparison, line.value)) return read;
  read.status = ParameterLineRead::Status::WellFormed;
  return read;
}

}  // namespace fvx
