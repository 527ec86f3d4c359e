/*
 * Checks the marks of a log's number and brings it to the decimal point before ReadPlainNumber
 * reads it.
 */
#include "core/dutylog/LogNumber.h"

#include <algorithm>
#include <array>

#include "core/format/NumberFormat.h"

namespace fvx {

std::optional<double> ReadLogNumber(std::string_view text, char decimal) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.size() > 64) return std::nullopt;
  double value = 0;
  // In a comma log a text without a comma may still hold a point, so "12.5" reads as 12.5 there.
  if (decimal == '.' || text.find(decimal) == std::string_view::npos) {
    if (text.find(',') != std::string_view::npos) return std::nullopt;
    return ReadPlainNumber(text, value) ? std::optional<double>(value) : std::nullopt;
  }
  if (text.find('.') != std::string_view::npos) return std::nullopt;
  // The limit of 64 characters above is what makes the text fit this copy.
  std::array<char, 64> copy{};
  std::replace_copy(text.begin(), text.end(), copy.begin(), decimal, '.');
  return ReadPlainNumber({copy.data(), text.size()}, value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace fvx
