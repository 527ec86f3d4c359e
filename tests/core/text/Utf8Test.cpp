#include "core/text/Utf8.h"

#include <gtest/gtest.h>

namespace fvx {
namespace {

TEST(Utf8, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(Utf8Length("Łódź"), 4u);
  EXPECT_EQ(Utf8Prefix("Łódź", 2), "Łó");
  EXPECT_EQ(Utf8Length("a\xFF"
                       "b"),
            3u)
      << "a stray byte counts as one character";
  EXPECT_EQ(Utf8Prefix("€uro", 10), "€uro");
}

TEST(Utf8, RecognisesWellFormedText) {
  const struct {
    const char* bytes;
    bool valid;
  } cases[] = {{"plain", true},           {"Müller €", true},  {"M\xFCller", false},
               {"\xC3", false},           {"\xE2\x82", false}, {"\xC0\xAF", false},  // overlong "/"
               {"\xED\xA0\x80", false},                                              // a surrogate
               {"\xF0\x9F\x98\x80", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
  }
}

TEST(Utf8, ControlCharactersAreShownNotObeyed) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"\x1b[31m$", "\xEF\xBF\xBD[31m$"},  // an escape sequence in a custom currency
      {"a\tb\rc\x7f",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"
       "c\xEF\xBF\xBD"},
      {"\xC2\x9B"
       "2J",
       "\xEF\xBF\xBD"
       "2J"},  // the one-character CSI of C1
      {"Line 1\nLine 2 \xE2\x82\xAC \xC2\xA3", "Line 1\nLine 2 \xE2\x82\xAC \xC2\xA3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ControlsShown(c.text), c.shown);
  }
}

TEST(Utf8, EveryWindows1252ByteSurvivesTheRoundTrip) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string text = Cp1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(text));
  EXPECT_EQ(Utf8ToCp1252(text), all);
  EXPECT_EQ(Cp1252ToUtf8("\x80\x9F"), "€Ÿ");
}

TEST(Utf8, TextsOutsideWindows1252HaveNoForm) {
  EXPECT_EQ(Utf8ToCp1252("Łódź"), std::nullopt);
  EXPECT_EQ(Utf8ToCp1252("M\xFCller"), std::nullopt) << "not UTF-8 to begin with";
}

}  // namespace
}  // namespace fvx
