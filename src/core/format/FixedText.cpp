#include "core/format/FixedText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <system_error>

namespace fvx {
namespace {

// A value's fixed-point text with `decimals` decimals, correctly rounded; empty when it does not fit.
std::string CharsFixed(double magnitude, int decimals) {
  std::array<char, 512> buffer;  // not cleared: to_chars says where its text ends
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, decimals);
  if (result.ec != std::errc{}) return {};
  return std::string(buffer.data(), result.ptr);
}

// Adds one unit of the last digit to a text of digits and at most one ".".
std::string PlusOneLastDigit(std::string text) {
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
    if (*digit == '.') continue;
    if (*digit != '9') {
      ++*digit;
      return text;
    }
    *digit = '0';
  }
  return "1" + text;
}

// An exact half at `decimals` decimals has at most one more decimal in binary, so far more digits
// than a double carries tell it from a value that is only near one.
constexpr int kTieDigits = 25;

// The text of any value, halves included, from the general conversion: several hundred steps, so
// only what the shorter ways cannot write comes here (a negative zero, 1e12 and more when scaled,
// more than 4 decimals).
std::string ExactText(double magnitude, int decimals) {
  const std::string rounded = CharsFixed(magnitude, decimals);
  const std::string exact = CharsFixed(magnitude, decimals + kTieDigits);
  if (rounded.empty() || exact.empty()) return "0";
  const std::size_t half = exact.find('.') + 1 + decimals;
  if (exact[half] != '5' || exact.find_first_not_of('0', half + 1) != std::string::npos) return rounded;
  const std::size_t kept = decimals > 0 ? half : half - 1;  // without the point when nothing follows it
  return PlusOneLastDigit(exact.substr(0, kept));
}

// Below 1e12 a value scaled by one of these is off by less than 1e-4, so one whose scaled
// fraction is more than 1e-3 from a half lies on the same side of it as the exact value: its
// nearest whole number is the correctly rounded figure.
constexpr std::array<double, 5> kScale{1, 10, 100, 1000, 10000};
constexpr double kScaledBelow = 1e12;
constexpr double kHalfMargin = 1e-3;

// Below 1e15 a whole value is the whole number it converts to; every one of them is exact.
constexpr double kWholeBelow = 1e15;

constexpr std::array<std::uint64_t, kScale.size()> kFives{1, 5, 25, 125, 625};

// The correctly rounded figure, in units of the last decimal, of a value whose scaled form lies
// near a half, told in whole numbers: the value is its significand M times 2^-s, so scaled by 10^d
// it is M 5^d / 2^(s-d) exactly. Such a value is normal and scales to 0.499 .. 1e12, so with at
// most 4 decimals M 5^d stays below 2^63 and the shift between 1 and 63: the whole part and the
// remainder are exact, and a remainder of exactly one half rounds away from zero.
std::uint64_t UnitsNearAHalf(double magnitude, std::size_t places) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const auto shift = static_cast<unsigned>(1075 - static_cast<int>(bits >> 52) - static_cast<int>(places));
  const std::uint64_t scaled = significand * kFives[places];
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return (scaled >> shift) + ((scaled & (2 * half - 1)) >= half ? 1 : 0);
}

}  // namespace

// Every value here is finite and not negative (a negative zero aside), and each bound keeps it
// far below 2^63, so a conversion to a signed whole number is its floor, made in one step.
FixedText::FixedText(double magnitude, int decimals) {
  const auto places = static_cast<std::size_t>(std::max(decimals, 0));
  if (!std::signbit(magnitude)) {
    // Whole numbers (most fields hold one) are their digits, then the zero decimals.
    if (magnitude < kWholeBelow) {
      const auto whole = static_cast<std::int64_t>(magnitude);
      if (static_cast<double>(whole) == magnitude) {
        Place(static_cast<std::uint64_t>(whole), 0);
        decimals_ = Zeros(places);
        return;
      }
    }
    if (places < kScale.size()) {
      const double scaled = magnitude * kScale[places];
      if (scaled < kScaledBelow) {
        const double fraction = scaled - static_cast<double>(static_cast<std::int64_t>(scaled));
        const bool farFromAHalf = std::fabs(fraction - 0.5) > kHalfMargin;
        Place(farFromAHalf ? static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled + 0.5))
                           : UnitsNearAHalf(magnitude, places),
              places);
        return;
      }
    }
  }
  Keep(ExactText(magnitude, static_cast<int>(places)));
}

// Writes `units` with its last `unitDecimals` digits as the decimals, from the last digit on. The
// decimals are written first, so a value below one unit of the whole gets its zeros: 5 hundredths
// is 0.05.
void FixedText::Place(std::uint64_t units, std::size_t unitDecimals) {
  char* digit = inPlace_.data() + inPlace_.size();
  auto next = [&] {
    *--digit = static_cast<char>('0' + units % 10);
    units /= 10;
  };
  for (std::size_t i = 0; i < unitDecimals; ++i) next();
  char* const point = digit;
  do next();
  while (units != 0);
  whole_ = std::string_view(digit, static_cast<std::size_t>(point - digit));
  decimals_ = std::string_view(point, unitDecimals);
}

std::string_view FixedText::Zeros(std::size_t count) {
  static constexpr std::string_view kZeros = "00000000000000000000000000000000";
  if (count <= kZeros.size()) return kZeros.substr(0, count);
  onHeap_.assign(count, '0');
  return onHeap_;
}

void FixedText::Keep(std::string text) {
  onHeap_ = std::move(text);
  const std::string_view kept = onHeap_;
  const std::size_t point = std::min(kept.find('.'), kept.size());
  whole_ = kept.substr(0, point);
  decimals_ = kept.substr(std::min(point + 1, kept.size()));
}

}  // namespace fvx
