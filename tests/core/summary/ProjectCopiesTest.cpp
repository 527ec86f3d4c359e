#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/summary/ProjectCopies.h"

namespace fvx {
namespace {

// Each project in the order met: the first of a content counts, every later one names it; the
// same file given twice is no copy of itself, and a file not read is no copy of anything.
TEST(ProjectCopiesTest, ALaterFileWithTheSameContentIsACopyOfTheFirst) {
  const FileFingerprint fan{true, {'f', 'a', 'n'}}, pump{true, {'p', 'u', 'm', 'p'}}, unread{};
  const struct {
    const char* path;
    FileFingerprint content;
    std::optional<std::string> sameAs;
  } met[] = {
      {"hall 1/fan.BFV", fan, std::nullopt},     {"hall 2/fan.BFV", fan, "hall 1/fan.BFV"},
      {"hall 2/pump.BFV", pump, std::nullopt},   {"hall 1/fan.BFV", fan, std::nullopt},
      {"hall 3/fan.BFV", fan, "hall 1/fan.BFV"}, {"hall 3/pump.BFV", pump, "hall 2/pump.BFV"},
      {"gone.BFV", unread, std::nullopt},        {"gone too.BFV", unread, std::nullopt},
  };
  ProjectCopies copies;
  for (const auto& m : met) {
    SCOPED_TRACE(m.path);
    EXPECT_EQ(copies.EarlierSame(m.path, m.content), m.sameAs);
  }
}

}  // namespace
}  // namespace fvx
