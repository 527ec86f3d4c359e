#include "core/parameters/ParameterLine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/format/NumberFormat.h"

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

// "-", "." and digits from the 12th character on, ended by ";" no later than the 20th.
bool ValueOf(std::string_view line, float& value) {
  constexpr std::size_t start = 11;
  constexpr std::size_t latestEnd = 19;
  const std::size_t last = std::min(line.size(), latestEnd + 1);
  std::size_t end = start;
  for (; end < last && line[end] != ';'; ++end) {
    const char c = line[end];
    if (c != '-' && c != '.' && !IsDigit(c)) return false;
  }
  if (end == start || end == last) return false;
  double number = 0;
  if (!ReadPlainNumber(line.substr(start, end - start), number) ||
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
