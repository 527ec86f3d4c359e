#include "core/format/ShortDecimal.h"

#include <array>
#include <cstdint>

namespace fvx {
namespace {

// Below 10^15 the digits are a whole number a double holds exactly, and so is every power of ten
// up to 10^15: one correctly rounded division gives the double nearest the decimal value, which
// is what the general conversion gives.
constexpr int kMaxDigits = 15;
constexpr std::array<double, kMaxDigits + 1> kPowers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ShortDecimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  std::uint64_t digits = 0;
  int count = 0;
  int fraction = -1;  // digits after the point; -1 while no point was seen
  for (const char c : text) {
    if (c == '.' && fraction < 0 && count > 0) {
      fraction = 0;
      continue;
    }
    if (!IsDigit(c) || ++count > kMaxDigits) return std::nullopt;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (fraction >= 0) ++fraction;
  }
  if (count == 0 || fraction == 0) return std::nullopt;  // no digits, or none after the point
  const auto scale = static_cast<std::size_t>(fraction < 0 ? 0 : fraction);
  const double magnitude = static_cast<double>(digits) / kPowers[scale];
  return negative ? -magnitude : magnitude;
}

}  // namespace fvx
