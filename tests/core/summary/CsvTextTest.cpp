/*
 * Checks the exact bytes that CsvText and CsvNumber produce for one CSV field. Text may be quoted,
 * prefixed with an apostrophe or have control characters replaced, while numbers must come out
 * bare. The cases are independent and compare whole strings.
 */
#include <gtest/gtest.h>

#include "core/summary/CsvText.h"

namespace fvx {
namespace {

TEST(CsvTextTest, QuotesWhatWouldSplitAFieldDisarmsFormulasAndShowsControls) {
  const struct {
    const char* name;
    // A std::string with an explicit length of 10 carries the NUL past the literal's usual end. A
    // leading tab becomes U+FFFD, so the '=' after it is no longer first and gets no apostrophe.
    std::string text, field;
  } cases[] = {
      {"plain", "Boiler house fan", "Boiler house fan"},
      {"comma", "Hall 3, north", "\"Hall 3, north\""},
      {"quote", "Q-17 \"South\"", "\"Q-17 \"\"South\"\"\""},
      {"newline", "line\nbreak", "\"line\nbreak\""},
      {"formula", "=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
      {"plus", "+49 30 1234", "'+49 30 1234"},
      {"minus", "-2+3", "'-2+3"},
      {"at", "@SUM(A1)", "'@SUM(A1)"},
      {"tab", "\t=1", "\xEF\xBF\xBD=1"},
      {"carriage return", "\r=1", "\xEF\xBF\xBD=1"},
      {"Windows line break", "line\r\nbreak", "\"line\nbreak\""},
      {"escape, bell, NUL",
       std::string("a\x1B[2Jb\x07"
                   "c\0d",
                   10),
       "a\xEF\xBF\xBD[2Jb\xEF\xBF\xBD"
       "c\xEF\xBF\xBD"
       "d"},
      {"C1 control",
       "a\xC2\x9B"
       "31mb",
       "a\xEF\xBF\xBD"
       "31mb"},
      {"formula sign later", "a=b", "a=b"},
      {"empty", "", ""},
      {"utf-8", "Gebläse €", "Gebläse €"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CsvText(c.text), c.field);
  }
}

TEST(CsvTextTest, NumbersArePlainAndReadBackTheSame) {
  const struct {
    double value;
    // No exponent appears even for 1e21, and 0.1 + 0.2 needs all 17 digits to differ from 0.3.
    std::string field;
  } cases[] = {{22735.704, "22735.704"},
               {-1250.5, "-1250.5"},
               {0, "0"},
               {1.5e7, "15000000"},
               {1e21, "1000000000000000000000"},
               {0.1 + 0.2, "0.30000000000000004"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(CsvNumber(c.value), c.field);
  }
  // NaN has no numeric spelling here and leaves the field empty.
  EXPECT_EQ(CsvNumber(std::numeric_limits<double>::quiet_NaN()), "");
}

}  // namespace
}  // namespace fvx
