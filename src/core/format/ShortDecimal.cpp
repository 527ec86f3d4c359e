#include "core/format/ShortDecimal.h"

#include <array>
#include <cstdint>

namespace fvx {
namespace {

// Below 10^15 the digits are a whole number a double holds exactly, and so is every power of ten
// up to 10^15: one correctly rounded division gives the double nearest the decimal value, which
// is what the general conversion gives.
constexpr std::size_t kMaxDigits = 15;
constexpr std::array<double, kMaxDigits + 1> kPowers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A sign, the digits and a point: no longer text is read here, so the digits read never overflow.
constexpr std::size_t kMaxText = kMaxDigits + 2;

// Reads the digits from `c` on into `digits`; returns where they end.
const char* ReadDigits(const char* c, const char* end, std::uint64_t& digits) {
  for (; c != end; ++c) {
    const unsigned digit = static_cast<unsigned char>(*c) - unsigned{'0'};  // wraps below '0'
    if (digit > 9) break;
    digits = digits * 10 + digit;
  }
  return c;
}

}  // namespace

std::optional<double> ShortDecimal(std::string_view text) {
  if (text.size() > kMaxText) return std::nullopt;
  const char* c = text.data();
  const char* const end = c + text.size();
  const bool negative = c != end && *c == '-';
  if (negative) ++c;
  std::uint64_t digits = 0;
  const char* const point = ReadDigits(c, end, digits);
  const auto whole = static_cast<std::size_t>(point - c);
  std::size_t fraction = 0;
  if (point != end) {
    if (*point != '.') return std::nullopt;
    const char* const fractionEnd = ReadDigits(point + 1, end, digits);
    if (fractionEnd != end) return std::nullopt;
    fraction = static_cast<std::size_t>(fractionEnd - point - 1);
    if (fraction == 0) return std::nullopt;  // nothing after the point
  }
  if (whole == 0 || whole + fraction > kMaxDigits) return std::nullopt;
  return ShortDecimalValue(digits, fraction, negative);
}

double ShortDecimalValue(std::uint64_t digits, std::size_t fractionDigits, bool negative) {
  const double magnitude = static_cast<double>(digits) / kPowers[fractionDigits];
  return negative ? -magnitude : magnitude;
}

}  // namespace fvx
