// The formatting and reading functions work in place and take shorter ways for the common
// figures; every text and value they give must be byte for byte what the previous, plainer
// implementation gave, kept in support/ReferenceNumberFormat.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/format/ShortDecimal.h"
#include "support/ReferenceNumberFormat.h"

namespace fvx {
namespace {

namespace reference = test::reference;
using Limits = std::numeric_limits<double>;

// The separators a run can hold, and some a caller may hand in directly.
constexpr Separators kSeparators[] = {{'.', ','}, {',', '.'}, {',', ' '},  {'.', '\''}, {'.', ' '},
                                      {'.', '.'}, {',', ','}, {',', '\0'}, {'\0', '\0'}};

std::string Shown(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
  return text;
}

double FromText(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void AddWithNeighbours(std::vector<double>& values, double value) {
  values.push_back(value);
  values.push_back(std::nextafter(value, -Limits::infinity()));
  values.push_back(std::nextafter(value, Limits::infinity()));
}

// Sizes where the shorter ways end or a separator comes in, and what no figure should be.
void AddEdges(std::vector<double>& values) {
  for (const double value : {0.0,
                             -0.0,
                             Limits::quiet_NaN(),
                             -Limits::quiet_NaN(),
                             Limits::infinity(),
                             -Limits::infinity(),
                             Limits::max(),
                             -Limits::max(),
                             Limits::min(),
                             Limits::denorm_min(),
                             -Limits::denorm_min(),
                             1e3,
                             1e6,
                             1e9,
                             1e12,
                             1e15,
                             9007199254740992.0,
                             18446744073709551616.0,
                             1e100,
                             1e300,
                             1e-300,
                             0.5,
                             1.5,
                             -0.5,
                             0.001,
                             -0.0004}) {
    AddWithNeighbours(values, value);
  }
  for (double power = 1; power < 1e22; power *= 10) AddWithNeighbours(values, power);
}

// Exact halves at every place the program shows (i / 2^s), and just beside them.
void AddHalves(std::vector<double>& values, std::mt19937_64& random) {
  for (int shift = 1; shift <= 16; ++shift) {
    for (int i = 0; i < 400; ++i) {
      const auto units = static_cast<double>(random() % (std::uint64_t{1} << (4 + random() % 40)));
      const double value = std::ldexp(2 * units + 1, -shift);
      AddWithNeighbours(values, value);
      values.push_back(-value);
    }
  }
}

// Figures written with a 5 after their last shown place, which binary holds only near it
// (2.675), and those that round up into a new digit (999.995, 99999.5).
void AddDecimalTies(std::vector<double>& values, std::mt19937_64& random) {
  for (int wholeNines = 0; wholeNines <= 16; ++wholeNines) {
    for (int decimalNines = 0; decimalNines <= 6; ++decimalNines) {
      const std::string text =
          (wholeNines == 0 ? "0" : std::string(wholeNines, '9')) + "." + std::string(decimalNines, '9') + "5";
      AddWithNeighbours(values, FromText(text));
    }
  }
  for (int i = 0; i < 20000; ++i) {
    const std::string text = std::to_string(random() % 100000000) + "." + std::to_string(random() % 10000) + "5";
    values.push_back(FromText(text));
  }
}

// Random values across every size, random bit patterns (subnormals, NaNs and all), and values
// that were floats, as the parameter table holds them.
void AddRandom(std::vector<double>& values, std::mt19937_64& random) {
  std::uniform_real_distribution<double> exponent(-22, 22);
  for (int i = 0; i < 25000; ++i) {
    const double value = std::pow(10.0, exponent(random));
    values.push_back(random() % 3 == 0 ? -value : value);
    values.push_back(std::bit_cast<double>(random()));
    values.push_back(static_cast<float>(value));
    values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    values.push_back(std::round(value * 1e4) / 1e4);
  }
}

const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(18);
    std::vector<double> all;
    AddEdges(all);
    AddHalves(all, random);
    AddDecimalTies(all, random);
    AddRandom(all, random);
    return all;
  }();
  return values;
}

struct Formatter {
  const char* name;
  std::function<std::string(const Separators&, int, double)> current, previous;
};

const Formatter kFormatters[] = {
    {"FormatGrouped", [](const Separators& s, int d, double v) { return FormatGrouped(s, d, v); },
     [](const Separators& s, int d, double v) { return reference::FormatGrouped(s, d, v); }},
    {"FormatGroupedReal",
     [](const Separators& s, int d, double v) { return FormatGroupedReal(s, d, static_cast<float>(v)); },
     [](const Separators& s, int d, double v) { return reference::FormatGroupedReal(s, d, static_cast<float>(v)); }},
    {"FormatPlain", [](const Separators&, int d, double v) { return FormatPlain(d, v); },
     [](const Separators&, int d, double v) { return reference::FormatPlain(d, v); }},
    {"FormatFileValue", [](const Separators& s, int d, double v) { return FormatFileValue(d, s.thousand % 20, v); },
     [](const Separators& s, int d, double v) { return reference::FormatFileValue(d, s.thousand % 20, v); }},
};

void ExpectSameText(const Formatter& formatter, const Separators& separators, int decimals, double value) {
  ASSERT_EQ(formatter.current(separators, decimals, value), formatter.previous(separators, decimals, value))
      << formatter.name << " of " << Shown(value) << " at " << decimals << " decimals with '" << separators.decimal
      << "' and '" << separators.thousand << "'";
}

// The decimals the program shows figures with, on every value and with every pair of separators.
TEST(NumberFormatAgreesWithThePrevious, AtTheDecimalsShown) {
  const auto& values = Values();
  for (const auto& formatter : kFormatters) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      for (int decimals = 0; decimals <= 4; ++decimals) {
        ASSERT_NO_FATAL_FAILURE(
            ExpectSameText(formatter, kSeparators[(i + decimals) % std::size(kSeparators)], decimals, values[i]));
      }
    }
  }
}

// Decimals no caller asks for today still give what they gave, the general conversion's limits
// included (a whole number with 600 zero decimals, a fraction that cannot be written with them).
TEST(NumberFormatAgreesWithThePrevious, AtOtherDecimals) {
  const auto& values = Values();
  for (const auto& formatter : kFormatters) {
    for (std::size_t i = 0; i < values.size(); i += 7) {
      for (const int decimals : {-5, -1, 5, 6, 8, 12, 17, 30}) {
        ASSERT_NO_FATAL_FAILURE(
            ExpectSameText(formatter, kSeparators[i % std::size(kSeparators)], decimals, values[i]));
      }
    }
    for (const double value : {0.0, -0.0, 7.0, 123456789012345.0, 0.1, 2.5, 1e300, -1e20}) {
      for (const int decimals : {40, 100, 200, 480, 600})
        ASSERT_NO_FATAL_FAILURE(ExpectSameText(formatter, kSeparators[0], decimals, value));
    }
  }
}

// Texts as typed and stored: numbers with signs, blanks, separators, exponents and more digits
// than a double holds; junk; every shown figure; and texts longer than any field.
std::vector<std::string> Texts() {
  std::mt19937_64 random(18);
  auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
  auto digits = [&](std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += pick("0123456789");
    return text;
  };
  std::vector<std::string> texts = {"",     "-",   "+",    ".",   ",",          "-0",         "+0",         "-0.0",
                                    "inf",  "nan", "-inf", "1e5", "1e400",      "1e-400",     "0x1p3",      "  7",
                                    "\t-3", "5.",  ".5",   "-.5", "1.2.3",      "1,2,3",      "1 234",      "--1",
                                    "+-1",  "1e",  "1e+",  "12a", "2147483647", "2147483648", "-2147483649"};
  for (int i = 0; i < 80000; ++i) {
    std::string text;
    if (random() % 4 == 0) text += std::string(random() % 3, pick(" \t"));
    if (random() % 3 == 0) text += pick("-+");
    text += digits(random() % 19);
    if (random() % 2 == 0) text += pick(".,'. ");
    text += digits(random() % 19);
    if (random() % 8 == 0) text += pick(".,' ") + digits(random() % 4);
    if (random() % 10 == 0) text += pick("eE") + std::string(random() % 2, pick("-+")) + digits(random() % 4);
    if (random() % 12 == 0) text += pick(" x-\t;");
    texts.push_back(text);
  }
  for (int i = 0; i < 30000; ++i) {
    std::string text;
    for (auto length = random() % 24; length > 0; --length) text += pick("0123456789.,-+ \t'eEinfaxp");
    texts.push_back(text);
  }
  for (int i = 0; i < 200; ++i) texts.push_back(digits(60 + random() % 20) + pick(".,") + digits(random() % 10));
  const auto& values = Values();
  for (std::size_t i = 0; i < values.size(); i += 3) {
    texts.push_back(FormatGrouped(kSeparators[i % std::size(kSeparators)], static_cast<int>(i % 5), values[i]));
  }
  return texts;
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(NumberReadingAgreesWithThePrevious, OnEveryText) {
  const double unread = -12345.678;  // what ReadPlainNumber must leave alone when it does not read
  for (const auto& text : Texts()) {
    SCOPED_TRACE("\"" + text + "\"");
    double current = unread, previous = unread;
    ASSERT_EQ(ReadPlainNumber(text, current), reference::ReadPlainNumber(text, previous));
    ASSERT_EQ(Bits(current), Bits(previous));
    const auto shortCurrent = ShortDecimal(text), shortPrevious = reference::ShortDecimal(text);
    ASSERT_EQ(shortCurrent.has_value(), shortPrevious.has_value());
    if (shortCurrent) {
      ASSERT_EQ(Bits(*shortCurrent), Bits(*shortPrevious));
    }
    ASSERT_EQ(LeadingInteger(text), reference::LeadingInteger(text));
    for (const auto& separators : kSeparators) {
      ASSERT_EQ(Bits(ParseLocalNumber(separators, text)), Bits(reference::ParseLocalNumber(separators, text)));
      ASSERT_EQ(std::bit_cast<std::uint32_t>(ParseLocalSingle(separators, text)),
                std::bit_cast<std::uint32_t>(reference::ParseLocalSingle(separators, text)));
      ASSERT_EQ(ParseLocalInteger(separators, text), reference::ParseLocalInteger(separators, text));
    }
  }
}

}  // namespace
}  // namespace fvx
