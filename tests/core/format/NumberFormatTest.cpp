/*
 * Checks the text that numbers are shown and stored as, and how typed text is read back. The shown
 * form is tested with tables of expected strings, above all for grouping and for halves.
 * FormatPlain is instead compared with std::to_chars over whole numbers and random fractions,
 * leaving out values near a half, where the two may differ. One test goes through
 * InitializeProjectState, since the separators are settled there before formatting and parsing use
 * them.
 */
#include "core/format/NumberFormat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "core/state/InitializeProjectState.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

// The decimal separator comes first, then the thousands separator.
constexpr Separators kGerman{',', '.'};
constexpr Separators kEnglish{'.', ','};

struct GroupedCase {
  const char* name;
  Separators separators;
  int decimals;
  double value;
  const char* expected;
};

// Taking the array by reference keeps its length, so tables of different sizes share this loop.
template <std::size_t N>
void ExpectShown(const GroupedCase (&cases)[N]) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatGrouped(c.separators, c.decimals, c.value), c.expected);
  }
}

TEST(FormatGrouped, MatchesTheShownForm) {
  // Separators are placed by the size before rounding: 999.999 has three whole digits, so it
  // becomes "1000,00" with none, and 999999.996 gets just one. The sign goes only from a true
  // negative zero; -0.001 rounds to "-0.00".
  const GroupedCase cases[] = {
      {"seven digits, German", kGerman, 2, 1234567.891, "1.234.567,89"},
      {"negative whole", kGerman, 0, -2500, "-2.500"},
      {"rounds up without a separator", kGerman, 2, 999.999, "1000,00"},
      {"rounds up with one separator only", kGerman, 2, 999999.996, "1000.000,00"},
      {"ten digits", kEnglish, 0, 1234567890, "1,234,567,890"},
      {"three digits", kEnglish, 0, 999, "999"},
      {"three separators at most", kEnglish, 0, 1234567890123, "1234,567,890,123"},
      {"negative rounding to zero keeps its sign", kEnglish, 2, -0.001, "-0.00"},
      {"no decimals keeps the point out", kGerman, 0, 12.4, "12"},
      {"whole with decimals", kGerman, 3, 150, "150,000"},
      {"whole zero", kEnglish, 2, 0, "0.00"},
      {"negative zero is zero", kEnglish, 0, -0.0, "0"},
      {"negative zero with decimals is zero", kEnglish, 2, -0.0, "0.00"},
      {"largest whole done digit by digit", kEnglish, 1, 999999999999999, "999999,999,999,999.0"},
      {"whole beyond it", kEnglish, 0, 1e15, "1000000,000,000,000"},
      {"whole negative with decimals", kEnglish, 2, -7, "-7.00"},
      {"an exact half away from zero", kEnglish, 2, 0.125, "0.13"},
      {"an exact half of a whole", kEnglish, 0, 1234.5, "1,235"},
      {"just below a half stays below", kEnglish, 2, 2.675, "2.67"},
      {"a half of the fourth decimal", kEnglish, 3, 1.0625, "1.063"},
      {"near a half but not one", kEnglish, 1, 0.2500001, "0.3"},
  };
  ExpectShown(cases);
}

// Exact halves round away from zero, as the hour costs do; what is only near a half in binary
// rounds to the nearer side.
TEST(FormatGrouped, RoundsHalvesAwayFromZero) {
  // 0.125 is exactly an eighth, so at two decimals it is a true tie and goes up to 0.13. The
  // double nearest 2.675 lies slightly below it, so 2.67 is right. 4.5 giving 5 rules out rounding
  // halves to the even digit, which would give 4.
  const GroupedCase cases[] = {
      {"a payback of a sixteenth of a year", kEnglish, 3, 0.0625, "0.063"},
      {"an hour and a quarter", kEnglish, 1, 1.25, "1.3"},
      {"an oil factor of an eighth", kEnglish, 2, 0.125, "0.13"},
      {"a motor of 150.25", kEnglish, 1, 150.25, "150.3"},
      {"a half to a whole", kEnglish, 0, 2.5, "3"},
      {"a negative half", kEnglish, 0, -2.5, "-3"},
      {"a negative quarter", kGerman, 1, -0.25, "-0,3"},
      {"a half after nines", kEnglish, 0, 9.5, "10"},
      {"a half that carries into a new digit", kEnglish, 0, 999.5, "1000"},
      {"a grouped half", kGerman, 2, 1234567.125, "1.234.567,13"},
      {"2.675 is below the half in binary", kEnglish, 2, 2.675, "2.67"},
      {"1.005 is below the half in binary", kEnglish, 2, 1.005, "1.00"},
      {"0.35 is below the half in binary", kEnglish, 1, 0.35, "0.3"},
      {"an even digit before the half", kEnglish, 0, 4.5, "5"},
  };
  ExpectShown(cases);
  EXPECT_EQ(FormatGroupedReal(kEnglish, 1, 12.25f), "12.3");
  EXPECT_EQ(FormatFileValue(2, 0, 0.125), "0.13;");
  EXPECT_EQ(FormatPlain(1, 150.25f), "150.3");
  EXPECT_EQ(FormatPlain(3, -0.0625), "-0.063");
}

// A locale whose two separators are the same, or that has no thousands separator, shows numbers
// with "." and ",": the run's separators are chosen at start, so the shown form is checked there.
TEST(FormatGrouped, EqualSeparatorsOfTheLocaleFallBackToPointAndComma) {
  const struct {
    const char* name;
    char decimal, thousand;
  } locales[] = {
      {"both commas", ',', ','},
      {"both points", '.', '.'},
      {"no thousands separator", ',', '\0'},
  };
  // All three locales must end in the same text, and parsing with the same state must read that
  // form back.
  for (const auto& locale : locales) {
    SCOPED_TRACE(locale.name);
    test::FakeSystem system;
    system.decimal = locale.decimal;
    system.thousand = locale.thousand;
    ProjectState state;
    InitializeProjectState(state, system);
    EXPECT_EQ(FormatGrouped(state, 2, 1234567.5), "1,234,567.50");
    EXPECT_DOUBLE_EQ(ParseLocalNumber(state, "1,234,567.5"), 1234567.5);
  }
}

TEST(FormatGroupedReal, KeepsThePointAndNeverGroupsWithIt) {
  // The decimal point is fixed here, so the German thousands point would be mistaken for it and a
  // comma groups instead. A blank cannot be confused with the point and stays.
  EXPECT_EQ(FormatGroupedReal(kGerman, 2, 1234.5f), "1,234.50");
  EXPECT_EQ(FormatGroupedReal(Separators{'.', ' '}, 2, 1234.5f), "1 234.50");
  EXPECT_EQ(FormatGroupedReal(kGerman, 1, 12.25f), "12.3");
}

// Whole numbers take a shorter way to their text; it must be the text the general one gives.
TEST(FormatPlain, WholeNumbersReadAsTheGeneralConversionWritesThem) {
  // The last value, 2^53 + 1, has no double of its own and is held as 9007199254740992; both
  // conversions get that same double.
  for (const double value : {0.0, 1.0, 7.0, 100.0, 8760.0, 123456789.0, 4503599627370496.0, 9007199254740993.0}) {
    for (int decimals = 0; decimals <= 4; ++decimals) {
      SCOPED_TRACE(std::to_string(value) + " " + std::to_string(decimals));
      char buffer[400];
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
      EXPECT_EQ(FormatPlain(decimals, value), std::string(buffer, end));
      // Unlike FormatGrouped, which shows -0.0 as "0", the plain form writes "-0".
      EXPECT_EQ(FormatPlain(decimals, -value), "-" + std::string(buffer, end));  // -0 keeps its sign too
    }
  }
}

// Values far from a half take a shorter way to their text than the general conversion: it must
// give the same text at every size the program shows, down to the smallest fractions.
TEST(FormatPlain, FractionsReadAsTheGeneralConversionWritesThem) {
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(18);
  // Drawing the exponent, not the value, gives small fractions as much weight as large figures;
  // drawn evenly up to 1e12, nearly all values would be huge.
  std::uniform_real_distribution<double> exponent(-6, 12);
  for (int i = 0; i < 200000; ++i) {
    const double value = std::pow(10.0, exponent(random));
    const int decimals = i % 5;
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    const double scaled = value * std::pow(10.0, decimals);
    // For 2.675 at two decimals, scaled is about 267.5 and the difference about 0, so it is
    // skipped. std::to_chars sends exact ties to the even digit, while FormatPlain sends them away
    // from zero.
    if (std::fabs(scaled - std::floor(scaled) - 0.5) < 0.01) continue;  // near a half: the tie rule decides
    ASSERT_EQ(FormatPlain(decimals, value), std::string(buffer, end)) << value << " at " << decimals;
  }
}

TEST(FormatFileValue, PadsAfterTheSemicolon) {
  // The width counts the semicolon: "0.97;" is five characters, so ten blanks fill it to 15. A
  // text already wider than its field, like "-12345;" in 3, is kept whole and never cut.
  EXPECT_EQ(FormatFileValue(2, 15, 0.97), "0.97;          ");
  EXPECT_EQ(FormatFileValue(0, 3, -12345), "-12345;");
  EXPECT_EQ(PadRight("abc", 2), "abc");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
}

TEST(ParseLocalNumber, ReadsTheShownForm) {
  EXPECT_DOUBLE_EQ(ParseLocalNumber(kGerman, "1.234,5"), 1234.5);
  // The point is the German thousands separator, so it is dropped wherever it stands and "12.5"
  // reads as 125.
  EXPECT_DOUBLE_EQ(ParseLocalNumber(kGerman, "12.5"), 125);
  EXPECT_DOUBLE_EQ(ParseLocalNumber(kEnglish, "1,234.5"), 1234.5);
  EXPECT_DOUBLE_EQ(ParseLocalNumber(kEnglish, ""), 0);
  EXPECT_DOUBLE_EQ(ParseLocalNumber(kEnglish, "abc"), 0);
  // Standard conversions accept "inf" and "nan" as numbers; here they count as junk and give 0, so
  // typed text cannot bring in a value that is not finite this way.
  EXPECT_DOUBLE_EQ(ParseLocalNumber(kEnglish, "inf"), 0);
  EXPECT_DOUBLE_EQ(ParseLocalNumber(kEnglish, "nan"), 0);
  EXPECT_EQ(ParseLocalInteger(kEnglish, "12.5"), 12);
  // Leading blanks are skipped and reading ends at the first character that does not belong, so
  // the "x" does no harm.
  EXPECT_EQ(ParseLocalInteger(kEnglish, "  -7x"), -7);
  EXPECT_EQ(ParseLocalInteger(kEnglish, ""), 0);
  EXPECT_FLOAT_EQ(ParseLocalSingle(kGerman, "0,768"), 0.768f);
}

}  // namespace
}  // namespace fvx
