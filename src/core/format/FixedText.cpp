#include "core/format/FixedText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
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
// only what the shorter ways cannot write comes here.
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

}  // namespace

// Every value here is finite and not negative (a negative zero aside), and each bound keeps it
// below 2^64, so a conversion to an unsigned whole number is its floor.
FixedText::FixedText(double magnitude, int decimals) {
  const auto places = static_cast<std::size_t>(std::max(decimals, 0));
  if (!std::signbit(magnitude)) {
    // Whole numbers (most fields hold one) are their digits, then the zero decimals.
    if (magnitude < kWholeBelow) {
      const auto whole = static_cast<std::uint64_t>(magnitude);
      if (static_cast<double>(whole) == magnitude) {
        Place(whole, 0, places);
        return;
      }
    }
    if (places < kScale.size()) {
      const double scaled = magnitude * kScale[places];
      if (scaled < kScaledBelow) {
        const double fraction = scaled - static_cast<double>(static_cast<std::uint64_t>(scaled));
        if (std::fabs(fraction - 0.5) > kHalfMargin) {
          Place(static_cast<std::uint64_t>(scaled + 0.5), places, 0);
          return;
        }
      }
    }
  }
  Keep(ExactText(magnitude, static_cast<int>(places)));
}

char* FixedText::Room(std::size_t size) {
  if (size > inPlace_.size()) {
    onHeap_.resize(size);
    text_ = onHeap_.data();
  }
  size_ = size;
  return text_;
}

// Writes `units` with its last `unitDecimals` digits after the point, then `zeros` more decimals.
void FixedText::Place(std::uint64_t units, std::size_t unitDecimals, std::size_t zeros) {
  std::array<char, 20> digits;
  const std::size_t count = std::to_chars(digits.data(), digits.data() + digits.size(), units).ptr - digits.data();
  // Zeros before the digits so that one whole digit stands before the point: 5 hundredths is 0.05.
  const std::size_t padding = count > unitDecimals ? 0 : unitDecimals + 1 - count;
  wholeSize_ = padding + count - unitDecimals;
  const std::size_t decimals = unitDecimals + zeros;
  char* text = Room(wholeSize_ + (decimals > 0 ? 1 + decimals : 0));
  std::copy_n(digits.data(), count, std::fill_n(text, padding, '0'));
  if (decimals == 0) return;
  std::memmove(text + wholeSize_ + 1, text + wholeSize_, unitDecimals);
  text[wholeSize_] = '.';
  std::fill_n(text + wholeSize_ + 1 + unitDecimals, zeros, '0');
}

void FixedText::Keep(std::string text) {
  onHeap_ = std::move(text);
  text_ = onHeap_.data();
  size_ = onHeap_.size();
  wholeSize_ = std::min(onHeap_.find('.'), size_);
}

}  // namespace fvx
