#include "core/format/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "core/format/FixedText.h"
#include "core/format/ShortDecimal.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

int SeparatorCount(double magnitude) {
  if (magnitude >= 1e9) return 3;
  if (magnitude >= 1e6) return 2;
  if (magnitude >= 1e3) return 1;
  return 0;
}

// Copies `count` characters; the pieces of a figure are a few characters long, too short for a
// call to the library's copy to pay.
char* CopyShort(const char* from, std::size_t count, char* to) {
  for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
  return to + count;
}

// A negative value that rounds to zero keeps its sign (-0.001 shows as -0.00), but a zero is
// zero whatever its sign bit: a price of -0 read from a file shows as 0.
std::string Grouped(double value, int decimals, char decimalChar, char thousandChar) {
  const bool negative = value < 0;
  const double magnitude = std::fabs(value);
  if (!std::isfinite(magnitude)) return negative ? "-0" : "0";
  const FixedText fixed(magnitude, decimals);
  const std::string_view whole = fixed.Whole();
  const std::string_view fraction = fixed.Decimals();
  // Separators stand before the last 3, 6 and 9 digits, as many as the magnitude calls for.
  const std::size_t separators = std::min(static_cast<std::size_t>(SeparatorCount(magnitude)), (whole.size() - 1) / 3);
  const std::size_t size = negative + whole.size() + separators + (fraction.empty() ? 0 : 1 + fraction.size());
  std::string text(size, '-');  // a negative figure's sign is in place already
  const char* digit = whole.data();
  char* out = CopyShort(digit, whole.size() - 3 * separators, text.data() + negative);
  digit += whole.size() - 3 * separators;
  for (std::size_t i = 0; i < separators; ++i, digit += 3) {
    *out++ = thousandChar;
    out = CopyShort(digit, 3, out);
  }
  if (!fraction.empty()) {
    *out++ = decimalChar;
    CopyShort(fraction.data(), fraction.size(), out);
  }
  return text;
}

// Writes the text with thousands separators dropped and the decimal separator read as "." to
// `plain`, which has room for the whole text; returns the length written.
std::size_t WritePlain(const Separators& separators, std::string_view text, char* plain) {
  char* out = plain;
  for (const char c : text) {
    if (c == separators.thousand) continue;
    *out++ = c == separators.decimal ? '.' : c;
  }
  return static_cast<std::size_t>(out - plain);
}

// Typed numbers are short: their plain form is written on the stack, a longer one on the heap.
constexpr std::size_t kPlainInPlace = 64;

template <typename Read>
auto ReadPlainForm(const Separators& separators, std::string_view text, Read read) {
  std::array<char, kPlainInPlace> inPlace;  // not cleared: WritePlain says where the text ends
  std::string onHeap;
  char* plain = inPlace.data();
  if (text.size() > inPlace.size()) {
    onHeap.resize(text.size());
    plain = onHeap.data();
  }
  return read(std::string_view(plain, WritePlain(separators, text, plain)));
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

// `value` in its plain form, then `tail`, then blanks up to `width` characters, in one string.
std::string PlainForm(int decimals, double value, std::string_view tail, int width) {
  const bool negative = value < 0;
  if (!std::isfinite(value)) return PadRight(std::string("0").append(tail), width);
  const FixedText fixed(negative ? -value : value, decimals);
  const std::string_view whole = fixed.Whole();
  const std::string_view fraction = fixed.Decimals();
  const std::size_t size = negative + whole.size() + (fraction.empty() ? 0 : 1 + fraction.size()) + tail.size();
  std::string text(width > 0 ? std::max(size, static_cast<std::size_t>(width)) : size, ' ');
  char* out = text.data();
  if (negative) *out++ = '-';
  out = CopyShort(whole.data(), whole.size(), out);
  if (!fraction.empty()) {
    *out++ = '.';
    out = CopyShort(fraction.data(), fraction.size(), out);
  }
  CopyShort(tail.data(), tail.size(), out);
  return text;
}

}  // namespace

Separators SeparatorsOf(const ProjectState& state) { return {state.DecimalChar, state.ThousandChar}; }

bool IsNumberKey(const Separators& separators, char32_t key) {
  return key == U'\b' || (key >= U'0' && key <= U'9') || key == static_cast<unsigned char>(separators.decimal) ||
         key == static_cast<unsigned char>(separators.thousand);
}

std::string FormatGrouped(const Separators& separators, int decimals, double value) {
  return Grouped(value, decimals, decimals >= 1 ? separators.decimal : '.', separators.thousand);
}
std::string FormatGrouped(const ProjectState& state, int decimals, double value) {
  return FormatGrouped(SeparatorsOf(state), decimals, value);
}

std::string FormatGroupedReal(const Separators& separators, int decimals, float value) {
  // The decimal point stays "."; grouping with a "." as well would make 1800 read "1.800.00",
  // so a locale that groups with "." groups these results with "," instead.
  const char thousand = separators.thousand == '.' ? ',' : separators.thousand;
  return Grouped(static_cast<double>(value), decimals, '.', thousand);
}
std::string FormatGroupedReal(const ProjectState& state, int decimals, float value) {
  return FormatGroupedReal(SeparatorsOf(state), decimals, value);
}

std::string FormatPlain(int decimals, double value) { return PlainForm(decimals, value, "", 0); }

std::string FormatFileValue(int decimals, int width, double value) { return PlainForm(decimals, value, ";", width); }

std::string PadRight(std::string_view text, int width) {
  std::string padded(text);
  if (width > 0 && padded.size() < static_cast<std::size_t>(width)) padded.append(width - padded.size(), ' ');
  return padded;
}

double ParseLocalNumber(const Separators& separators, std::string_view text) {
  return ReadPlainForm(separators, text, LeadingNumber);
}
double ParseLocalNumber(const ProjectState& state, std::string_view text) {
  return ParseLocalNumber(SeparatorsOf(state), text);
}

float ParseLocalSingle(const Separators& separators, std::string_view text) {
  const double value = ParseLocalNumber(separators, text);
  if (std::fabs(value) > std::numeric_limits<float>::max()) return 0;
  return static_cast<float>(value);
}
float ParseLocalSingle(const ProjectState& state, std::string_view text) {
  return ParseLocalSingle(SeparatorsOf(state), text);
}

int LeadingInteger(std::string_view text) {
  text = SkipBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc{} ? value : 0;
}

int ParseLocalInteger(const Separators& separators, std::string_view text) {
  return ReadPlainForm(separators, text, LeadingInteger);
}
int ParseLocalInteger(const ProjectState& state, std::string_view text) {
  return ParseLocalInteger(SeparatorsOf(state), text);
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

}  // namespace fvx
