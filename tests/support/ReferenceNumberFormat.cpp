#include "support/ReferenceNumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace fvx::test::reference {
namespace {

// Below 10^15 the digits are a whole number a double holds exactly, and so is every power of ten
// up to 10^15: one correctly rounded division gives the double nearest the decimal value, which
// is what the general conversion gives.
constexpr int kMaxDigits = 15;
constexpr std::array<double, kMaxDigits + 1> kPowers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

// True when the value is surely no exact half at `decimals` decimals, told without the long
// conversion: below 1e12 the scaled value is off by less than 1e-4, so a half lies within that.
constexpr std::array<double, 5> kScale{1, 10, 100, 1000, 10000};

bool FarFromAHalf(double magnitude, int decimals) {
  if (decimals >= static_cast<int>(kScale.size())) return false;
  const double scaled = magnitude * kScale[static_cast<std::size_t>(decimals)];
  if (!(scaled < 1e12)) return false;
  return std::fabs(scaled - std::floor(scaled) - 0.5) > 1e-3;
}

// The text of a value FarFromAHalf: the scaled value then lies on the same side of the half as
// the exact one, so its nearest whole number is the correctly rounded figure.
std::string ScaledText(double magnitude, int decimals) {
  const double scaled = magnitude * kScale[static_cast<std::size_t>(decimals)];
  std::array<char, 24> digits;
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::uint64_t>(std::floor(scaled + 0.5)))
          .ptr;
  std::string text(digits.data(), end);
  if (decimals == 0) return text;
  const auto fraction = static_cast<std::size_t>(decimals);
  if (text.size() <= fraction) text.insert(0, fraction + 1 - text.size(), '0');
  text.insert(text.size() - fraction, 1, '.');
  return text;
}

// Fixed-point text of a non-negative value with "." and no grouping; an exact half rounds away
// from zero, every other value to the nearer side.
std::string FixedText(double magnitude, int decimals) {
  decimals = decimals < 0 ? 0 : decimals;
  // Whole numbers (most fields hold one) are their digits, then the zero decimals: the same
  // text, without the general conversion's cost.
  if (magnitude < 1e15 && magnitude == std::floor(magnitude) && !std::signbit(magnitude)) {
    std::array<char, 24> digits;
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<std::uint64_t>(magnitude)).ptr;
    std::string text(digits.data(), end);
    if (decimals > 0) text.append(1, '.').append(static_cast<std::size_t>(decimals), '0');
    return text;
  }
  // The general conversion costs several hundred steps; most figures need none of them.
  if (!std::signbit(magnitude) && FarFromAHalf(magnitude, decimals)) return ScaledText(magnitude, decimals);
  const std::string rounded = CharsFixed(magnitude, decimals);
  const std::string exact = CharsFixed(magnitude, decimals + kTieDigits);
  if (rounded.empty() || exact.empty()) return "0";
  const std::size_t half = exact.find('.') + 1 + decimals;
  if (exact[half] != '5' || exact.find_first_not_of('0', half + 1) != std::string::npos) return rounded;
  const std::size_t kept = decimals > 0 ? half : half - 1;  // without the point when nothing follows it
  return PlusOneLastDigit(exact.substr(0, kept));
}

int SeparatorCount(double magnitude) {
  if (magnitude >= 1e9) return 3;
  if (magnitude >= 1e6) return 2;
  if (magnitude >= 1e3) return 1;
  return 0;
}

std::string Grouped(double value, int decimals, char decimalChar, char thousandChar) {
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);  // a negative zero shows as zero
  if (!std::isfinite(magnitude)) return negative ? "-0" : "0";
  const std::string fixed = FixedText(magnitude, decimals);
  const std::size_t integerEnd = std::min(fixed.find('.'), fixed.size());
  // Separators stand before the last 3, 6 and 9 digits, as many as the magnitude calls for.
  const std::size_t separators =
      std::min(static_cast<std::size_t>(SeparatorCount(magnitude)), integerEnd > 0 ? (integerEnd - 1) / 3 : 0);
  std::string text;
  text.reserve(fixed.size() + separators + 1);
  if (negative) text += '-';
  for (std::size_t i = 0; i < integerEnd; ++i) {
    const std::size_t following = integerEnd - i;
    if (i > 0 && following % 3 == 0 && following / 3 <= separators) text += thousandChar;
    text += fixed[i];
  }
  if (integerEnd < fixed.size()) {
    text += decimalChar;
    text.append(fixed, integerEnd + 1);
  }
  return text;
}

std::string Normalised(const Separators& separators, std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (const char c : text) {
    if (c == separators.thousand) continue;
    plain += c == separators.decimal ? '.' : c;
  }
  return plain;
}

// A text without grouping and with "." for the point, or none, is its own plain form.
bool IsPlain(const Separators& separators, std::string_view text) {
  return text.find(separators.thousand) == std::string_view::npos &&
         (separators.decimal == '.' || text.find(separators.decimal) == std::string_view::npos);
}

std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

double LeadingNumber(std::string_view text) {
  text = SkipBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (const auto value = ShortDecimal(text)) return *value;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc{} || !std::isfinite(value)) return 0;
  return value;
}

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

std::string FormatGrouped(const Separators& separators, int decimals, double value) {
  return Grouped(value, decimals, decimals >= 1 ? separators.decimal : '.', separators.thousand);
}

std::string FormatGroupedReal(const Separators& separators, int decimals, float value) {
  // The decimal point stays "."; grouping with a "." as well would make 1800 read "1.800.00",
  // so a locale that groups with "." groups these results with "," instead.
  const char thousand = separators.thousand == '.' ? ',' : separators.thousand;
  return Grouped(static_cast<double>(value), decimals, '.', thousand);
}

std::string FormatPlain(int decimals, double value) {
  const bool negative = value < 0;
  if (!std::isfinite(value)) return "0";
  const std::string text = FixedText(negative ? -value : value, decimals);
  return negative ? "-" + text : text;
}

std::string FormatFileValue(int decimals, int width, double value) {
  return PadRight(FormatPlain(decimals, value) + ";", width);
}

std::string PadRight(std::string_view text, int width) {
  std::string padded(text);
  if (width > 0 && padded.size() < static_cast<std::size_t>(width)) padded.append(width - padded.size(), ' ');
  return padded;
}

double ParseLocalNumber(const Separators& separators, std::string_view text) {
  return IsPlain(separators, text) ? LeadingNumber(text) : LeadingNumber(Normalised(separators, text));
}

float ParseLocalSingle(const Separators& separators, std::string_view text) {
  const double value = reference::ParseLocalNumber(separators, text);  // not fvx:: by the argument type
  if (std::fabs(value) > std::numeric_limits<float>::max()) return 0;
  return static_cast<float>(value);
}

int LeadingInteger(std::string_view text) {
  text = SkipBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc{} ? value : 0;
}

int ParseLocalInteger(const Separators& separators, std::string_view text) {
  return IsPlain(separators, text) ? LeadingInteger(text) : LeadingInteger(Normalised(separators, text));
}

bool ReadPlainNumber(std::string_view text, double& value) {
  if (const auto shortValue = ShortDecimal(text)) {
    value = *shortValue;
    return true;
  }
  double parsed = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::fixed);
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace fvx::test::reference
