#include "core/projectfile/ProjectLine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/parameters/ParameterLine.h"
#include "core/projectfile/ProjectFileEncoding.h"
#include "core/text/LineSplitter.h"
#include "core/text/Trim.h"

namespace fvx {
namespace {

TEST(Trim, RemovesBlanksOnly) {
  const struct {
    const char* text;
    const char* left;
    const char* right;
  } cases[] = {{"  a b  ", "a b  ", "  a b"}, {"    ", "", ""}, {"", "", ""}, {"\ta\t", "\ta\t", "\ta\t"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TrimLeft(c.text), c.left);
    EXPECT_EQ(TrimRight(c.text), c.right);
  }
}

TEST(ClassifyProjectLine, FindsHeadersWhateverTheirCaseAndBlanks) {
  const struct {
    const char* line;
    ProjectLineKind kind;
  } cases[] = {
      {"[FILE INFO]", ProjectLineKind::FileInfo},
      {"  [power]  ", ProjectLineKind::Power},
      {"[Application]", ProjectLineKind::Application},
      {"[currency mode]", ProjectLineKind::CurrencyMode},
      {"[CUSTOM CURRENCY]", ProjectLineKind::CustomCurrency},
      {"[Carbon Footprint Mode]", ProjectLineKind::CarbonFootprintMode},
      {"[CARBON FOOTPRINT WEIGHT]", ProjectLineKind::CarbonFootprintWeight},
      {"[carbon footprint weigth]", ProjectLineKind::CarbonFootprintWeight},
      {"[CARBON FOOTPRINT TITLE]", ProjectLineKind::CarbonFootprintTitle},
      {"[INCENTIVE]", ProjectLineKind::Incentive},
      {" [data energy saver]", ProjectLineKind::Parameters},
      {"[INFO]", ProjectLineKind::Info},
      {"[ POWER]", ProjectLineKind::Content},
      {"\t[POWER]", ProjectLineKind::Content},
      {"[POWER] x", ProjectLineKind::Content},
      {"", ProjectLineKind::Content},
      {"KW", ProjectLineKind::Content},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ClassifyProjectLine(ComparisonForm(c.line)), c.kind);
  }
  EXPECT_EQ(ComparisonForm("  kw über "), "KW üBER");
}

// Lines are looked at several bytes at a time: a small letter anywhere is found, and only the
// letters a to z change.
TEST(ComparisonForm, CapitalisesEverySmallLetterWhereverItStands) {
  for (std::size_t pos = 0; pos < 20; ++pos) {
    SCOPED_TRACE(pos);
    std::string line(20, 'X');
    line[pos] = 'q';
    EXPECT_EQ(ComparisonForm(line), std::string(20, 'X').replace(pos, 1, "Q"));
  }
  const struct {
    const char* line;
    const char* comparison;
  } cases[] = {
      {"`az{@AZ[`az{@AZ[", "`AZ{@AZ[`AZ{@AZ["},
      {"\xE1\xB8\x81\xFA\xE1\xB8\x81\xFA\xE1", "\xE1\xB8\x81\xFA\xE1\xB8\x81\xFA\xE1"},  // no letter of a to z
      {"   p001=a1-01=24;   ", "P001=A1-01=24;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ComparisonForm(c.line), c.comparison);
  }
  // Trailing blanks are passed several at a time: any number of them goes, and only they do.
  for (std::size_t blanks = 0; blanks < 25; ++blanks) {
    SCOPED_TRACE(blanks);
    EXPECT_EQ(ComparisonForm("P001=A1-01=24; x" + std::string(blanks, ' ')), "P001=A1-01=24; X");
    EXPECT_EQ(ComparisonForm(std::string(blanks, ' ')), "");
    EXPECT_EQ(ComparisonForm("\t" + std::string(blanks, ' ')), "\t");
  }
}

TEST(ReadParameterLine, FollowsTheFixedColumns) {
  using Status = ParameterLineRead::Status;
  const struct {
    const char* line;
    Status status;
    int position = 0;
    int listNumber = 0;
    float value = 0;
  } cases[] = {
      {"P001=A1-01=24;          ", Status::WellFormed, 1, 1, 24},
      {"P020=A1-20=0.970;", Status::WellFormed, 20, 20, 0.97f},
      {"P078=A1-78=-12.5;", Status::WellFormed, 78, 78, -12.5f},
      {"P1,3=A1-05=150;", Status::WellFormed, 1, 5, 150},
      {"P12:=A1-05=.5;", Status::WellFormed, 12, 5, 0.5f},
      {"P999=A1-01=5;", Status::WellFormed, 999, 1, 5},
      {"P001=A1-01=12345678;", Status::WellFormed, 1, 1, 12345678},
      {"P001=A1-01=123456789;", Status::Malformed},  // ";" after the 20th character
      {"P001=A1-01=1.5E3;", Status::Malformed},
      {"P001=A1-01=24", Status::Malformed},    // no end
      {"P001=A1-01=;", Status::Malformed},     // no value
      {"P001=A1-01=1-2;", Status::Malformed},  // not a number
      {"P001=A1-01=-;", Status::Malformed},
      {"PABC=A1-01=5;", Status::Malformed},  // letters for the position
      {"P000=A1-01=5;", Status::Malformed},  // position 0
      {"P=01=A1-01=5;", Status::Malformed},  // no position digits
      {"P0001A1-01=5;", Status::Malformed},  // position not ended by the 5th character
      {"P001=B1-01=5;", Status::NotParameter},
      {"P001=A1-X1=5;", Status::NotParameter},
      {"P001=A1-01=", Status::NotParameter},  // shorter than 12 characters
      {"X001=A1-01=5;", Status::NotParameter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ParameterLineRead read = ReadParameterLine(c.line);
    EXPECT_EQ(read.status, c.status);
    if (c.status != Status::WellFormed) continue;
    EXPECT_EQ(read.line.position, c.position);
    EXPECT_EQ(read.line.listNumber, c.listNumber);
    EXPECT_EQ(read.line.value, c.value);
    EXPECT_EQ(read.line.letter, 'A');
    EXPECT_EQ(read.line.digit, '1');
  }
}

// What the line's value is when read by the general reading of a number.
std::optional<float> GenerallyRead(const std::string& value) {
  double number = 0;
  if (!ReadPlainNumber(value, number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

// Every value of up to six of these characters, and long ones, read to the bit as the general
// reading reads them, or refused where it refuses them.
TEST(ReadParameterLine, ReadsEachValueAsTheGeneralReadingDoes) {
  const std::string characters = "0159-.";
  std::vector<std::string> values = {"12345678", "99999999", "9999.999", "-1234.56", "0.000001", "-0.00001",
                                     "16777217", "0.1",      "-0",       "-0.0",     "00000001", "1.000000"};
  std::vector<std::string> shorter = {""};
  for (int length = 1; length <= 6; ++length) {
    std::vector<std::string> longer;
    for (const std::string& start : shorter) {
      for (const char c : characters) longer.push_back(start + c);
    }
    values.insert(values.end(), longer.begin(), longer.end());
    shorter = std::move(longer);
  }
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    const ParameterLineRead read = ReadParameterLine("P001=A1-01=" + value + ";   ");
    const std::optional<float> expected = GenerallyRead(value);
    ASSERT_EQ(read.status, expected ? ParameterLineRead::Status::WellFormed : ParameterLineRead::Status::Malformed);
    if (expected) {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(read.line.value), std::bit_cast<std::uint32_t>(*expected));
    }
  }
}

struct SplitLine {
  std::string bytes;
  bool cut;
  friend bool operator==(const SplitLine&, const SplitLine&) = default;
};

std::vector<SplitLine> Split(const std::vector<std::string>& chunks, std::size_t keep) {
  std::vector<SplitLine> lines;
  LineSplitter splitter(keep);
  const auto sink = [&](std::string_view bytes, bool cut) {
    lines.push_back({std::string(bytes), cut});
    return true;
  };
  for (const auto& chunk : chunks) splitter.Feed(chunk, sink);
  splitter.Finish(sink);
  return lines;
}

TEST(LineSplitter, TakesEveryKindOfLineEndAcrossChunks) {
  const struct {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<SplitLine> lines;
  } cases[] = {
      {"CR LF", {"a\r\nb\r\n"}, {{"a", false}, {"b", false}}},
      {"LF", {"a\nb"}, {{"a", false}, {"b", false}}},
      {"CR only", {"a\rb\r\r"}, {{"a", false}, {"b", false}, {"", false}}},
      {"CR LF split between chunks", {"a\r", "\nb"}, {{"a", false}, {"b", false}}},
      {"blank lines", {"\r\n\r\n"}, {{"", false}, {"", false}}},
      {"empty", {""}, {}},
      {"long line cut", {"abcdefgh", "ij\nk"}, {{"abcd", true}, {"k", false}}},
      {"line filling the buffer exactly", {"abcd\n"}, {{"abcd", false}}},
      {"long line cut within one chunk", {"abcdefgh\nk\n"}, {{"abcd", true}, {"k", false}}},
      {"mixed endings",
       {"a\r\nb\nc\rd\n\re"},
       {{"a", false}, {"b", false}, {"c", false}, {"d", false}, {"", false}, {"e", false}}},
      {"CR at a chunk's end, CR next", {"a\r", "\rb"}, {{"a", false}, {"", false}, {"b", false}}},
      {"a line over three chunks", {"x\nab", "cd", "ef\ny"}, {{"x", false}, {"abcd", true}, {"y", false}}},
      {"a whole line after a gathered one", {"ab", "c\ndef\n"}, {{"abc", false}, {"def", false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Split(c.chunks, 4), c.lines);
  }
}

// Line ends are looked for eight bytes at a time near the line's start and by the library past
// that: an end is found wherever it stands, and a line of either length is followed by the next.
TEST(LineSplitter, FindsTheLineEndWhereverItStands) {
  for (const char* end : {"\r", "\n", "\r\n"}) {
    for (std::size_t length = 0; length < 150; ++length) {
      SCOPED_TRACE(std::to_string(length) + (end[0] == '\n' ? " LF" : end[1] ? " CR LF" : " CR"));
      const std::string line(length, 'x');
      const std::string next = "P001=A1-01=24;";
      EXPECT_EQ(Split({line + end + next + end + line + end}, 200),
                (std::vector<SplitLine>{{line, false}, {next, false}, {line, false}}));
    }
  }
}

TEST(LineSplitter, StopsWhenTheSinkSaysSo) {
  LineSplitter splitter(10);
  int seen = 0;
  EXPECT_FALSE(splitter.Feed("a\nb\nc\n", [&](std::string_view, bool) { return ++seen < 2; }));
  EXPECT_EQ(seen, 2);
}

TEST(ProjectFileEncoding, ReadsBothCodePagesAndWritesTheNarrowerOne) {
  EXPECT_EQ(DecodeFileLine("M\xFCller \x80", false, 60), "Müller €");
  EXPECT_EQ(DecodeFileLine("Müller €", false, 60), "Müller €");
  EXPECT_EQ(DecodeFileLine("Łódź", false, 3), "Łód");
  std::string sixtyAccents;
  for (int i = 0; i < 60; ++i) sixtyAccents += "é";
  EXPECT_EQ(DecodeFileLine(std::string(70, '\xE9'), false, 60), sixtyAccents);
  // A cut through the last character of a UTF-8 line does not make it Windows-1252.
  const std::string euros = "€€";
  EXPECT_EQ(DecodeFileLine(std::string_view(euros).substr(0, 5), true, 60), "€");
  EXPECT_EQ(EncodeFileText("Müller €"), "M\xFCller \x80");
  EXPECT_EQ(EncodeFileText("Łódź"), "Łódź");
}

// Lines are looked at several bytes at a time: one byte that is no ASCII, wherever it stands,
// makes the line Windows-1252 or UTF-8.
TEST(ProjectFileEncoding, FindsTheOneByteThatIsNoAsciiAnywhereInTheLine) {
  for (std::size_t pos = 0; pos < 20; ++pos) {
    SCOPED_TRACE(pos);
    std::string windows1252(20, 'a');
    windows1252[pos] = '\xE9';
    std::string expected(20, 'a');
    expected.replace(pos, 1, "é");
    EXPECT_EQ(DecodeFileLine(windows1252, false, 60), expected);
    EXPECT_EQ(DecodeFileLine(expected, false, 60), expected);
  }
}

}  // namespace
}  // namespace fvx
