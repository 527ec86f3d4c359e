/*
 * Checks the UTF-8 helpers: counting and cutting by characters, telling valid text from broken,
 * making control characters visible, and converting to and from Windows-1252. Broken input is part
 * of the contract: a stray byte counts as one character, is escaped in a file name, and has no
 * Windows-1252 form.
 */
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

namespace fvx {
namespace {

TEST(Utf8, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(Utf8Length("Łódź"), 4u);
  EXPECT_EQ(Utf8Prefix("Łódź", 2), "Łó");
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // \xFF escape.
  EXPECT_EQ(Utf8Length("a\xFF"
                       "b"),
            3u)
      << "a stray byte counts as one character";
  EXPECT_EQ(Utf8Prefix("€uro", 10), "€uro");
}

// Around the count, in bytes and in characters: a character of several bytes or a stray byte.
TEST(Utf8, CutsAtTheCountOfCharacters) {
  // The Polish word has 4 characters in 7 bytes. A count of 4 is below the bytes but must still
  // keep the whole word, and 3 must drop the last two bytes together.
  const struct {
    const char* text;
    std::size_t count;
    const char* prefix;
  } cases[] = {{"abc", 3, "abc"},
               {"abc", 2, "ab"},
               {"abc", 0, ""},
               {"\u0141\u00F3d\u017A", 8, "\u0141\u00F3d\u017A"},
               {"\u0141\u00F3d\u017A", 4, "\u0141\u00F3d\u017A"},
               {"\u0141\u00F3d\u017A", 3, "\u0141\u00F3d"},
               {"\u20AC", 1, "\u20AC"},
               {"\u20AC", 0, ""},
               {"a\xFF"
                "b",
                3,
                "a\xFF"
                "b"},
               {"a\xFF"
                "b",
                2, "a\xFF"},
               {"", 2, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8Prefix(c.text, c.count), c.prefix) << c.count;
  }
}

// "\xC3" and "\xE2\x82" each lack their last byte, and "\xFC" is ü in Windows-1252 but no UTF-8.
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
  // Each control character gives one U+FFFD, even C2 9B with its two bytes. The line feed is kept,
  // while tab, carriage return and DEL are not.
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

// A file name on standard error: what could steer a terminal, or is no character at all, is
// written as \xHH; the backslash is doubled so that no name looks like another.
TEST(Utf8, FileNamesShowTheirControlsEscaped) {
  const struct {
    const char* name;
    std::string text, shown;
  } cases[] = {
      {"plain", "/home/ann/Hall 3/fan.BFV", "/home/ann/Hall 3/fan.BFV"},
      {"UTF-8 kept", "Gebläse €.BFV", "Gebläse €.BFV"},
      {"escape and bell", "a\x1B]0;x\x07.BFV", "a\\x1B]0;x\\x07.BFV"},
      {"line break, tab, DEL", "a\nb\tc\x7F", "a\\x0Ab\\x09c\\x7F"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"C1 control",
       "a\xC2\x9B"
       "1m",
       "a\\xC2\\x9B"
       "1m"},
      {"a byte of no character", "a\x9B\xFF", "a\\x9B\\xFF"},
      {"backslash", "a\\x1B", "a\\\\x1B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameEscaped(c.text), c.shown);
  }
}

TEST(Utf8, EveryWindows1252ByteSurvivesTheRoundTrip) {
  std::string all;
  // Byte 0 is left out. Windows-1252 assigns no character to a few bytes, such as 81, yet they
  // must come back unchanged too.
  for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string text = Cp1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(text));
  EXPECT_EQ(Utf8ToCp1252(text), all);
  EXPECT_EQ(Cp1252ToUtf8("\x80\x9F"), "€Ÿ");
}

TEST(Utf8, TextsOutsideWindows1252HaveNoForm) {
  // One character without a place in Windows-1252, here Ł, leaves the whole text without a form,
  // though ó has one.
  EXPECT_EQ(Utf8ToCp1252("Łódź"), std::nullopt);
  EXPECT_EQ(Utf8ToCp1252("M\xFCller"), std::nullopt) << "not UTF-8 to begin with";
}

}  // namespace
}  // namespace fvx
