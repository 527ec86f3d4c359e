#include "core/shell/SaveAsName.h"

#include <gtest/gtest.h>

namespace fvx {
namespace {

TEST(SaveAsNameTest, ProposesTheFileThenTheProjectNameThenTheDefault) {
  const struct {
    const char* file;
    const char* project;
    const char* expected;
  } cases[] = {
      {"/x/old name.BFV", "Pump Station", "old name"},
      {"", "Pump Station", "Pump Station"},
      {"", "", "BFVQ_Project"},
      {"", "   ", "BFVQ_Project"},
      {"", "  Mill 4 ", "Mill 4"},
      {"", "Hall A/B", "Hall A_B"},
      {"", "..", "BFVQ_Project"},
      {"", "Line\t2", "Line_2"},
      // A name with a dot keeps its whole self when the proposal is taken as it is.
      {"", "Plant 3.1", "Plant 3.1.BFV"},
      {"/x/plant.v2.BFV", "", "plant.v2.BFV"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " | " + c.project);
    EXPECT_EQ(SaveAsName(c.file, c.project, "BFVQ_Project", "BFV"), c.expected);
  }
}

}  // namespace
}  // namespace fvx
