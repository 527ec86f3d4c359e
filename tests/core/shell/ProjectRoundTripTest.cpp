// Opening a project and saving it again keeps what the file holds, and an open that does not
// succeed leaves the program as it was.
#include <gtest/gtest.h>

#include "ProgramFixture.h"

namespace fvx::test {
namespace {

using ProjectRoundTripTest = ProgramFixture;

TEST_F(ProjectRoundTripTest, ACoolingTowerIsSavedAsACoolingTowerAfterAnotherProject) {
  models.form1.OpenProjectFile(DataFile("estimate_pump_hp_pound_yearly.BFV"));
  ASSERT_EQ(models.state.ApplicationType, "PUMP");
  models.state.ProjectModified = false;
  models.form1.OpenProjectFile(DataFile("estimate_cooling_tower.BFV"));
  ASSERT_TRUE(models.state.ProjectActive);
  const std::string saved = SavedBytes("tower.BFV");
  EXPECT_NE(saved.find("[APPLICATION]\r\n\r\nCOOLING TOWER\r\n"), std::string::npos) << saved.substr(0, 120);
}

}  // namespace
}  // namespace fvx::test
