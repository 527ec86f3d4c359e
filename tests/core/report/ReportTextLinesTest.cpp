/*
 * Checks how text is cut into lines.
 */
#include "core/report/ReportTextLines.h"

#include <gtest/gtest.h>

namespace fvx {
namespace {

TEST(ReportTextLines, SplitsAtEveryKindOfLineBreak) {
  // A final break adds no empty line. In "one\r\r\nthree" the first \r ends "one" and \r\n ends an
  // empty line.
  const std::pair<const char*, std::vector<std::string>> table[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"one\r\r\nthree", {"one", "", "three"}},
      {"\n\nx", {"", "", "x"}},
  };
  for (const auto& [text, expected] : table) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReportTextLines(text), expected);
  }
}

}  // namespace
}  // namespace fvx
