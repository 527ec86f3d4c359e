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
  fake.dialogs.messages.clear();
  const std::string saved = SavedBytes("tower.BFV");
  EXPECT_NE(saved.find("[APPLICATION]\r\n\r\nCOOLING TOWER\r\n"), std::string::npos) << saved.substr(0, 120);
  EXPECT_TRUE(fake.dialogs.messages.empty()) << "a cooling tower has no estimation to say was saved";
}

// The file is in kW and Euro; its hours are out of range, which only the load read finds.
TEST_F(ProjectRoundTripTest, AnOpenCancelledDuringTheLoadChangesNothing) {
  fake.dialogs.openFileAnswers.push_back(DataFile("project_kw_euro_out_of_range.BFV"));
  fake.dialogs.answers.push_back(MessageAnswer::Cancel);
  const auto storeBefore = fake.registry.keys;
  models.form1.OpenfilebuttonClick();
  ASSERT_FALSE(fake.dialogs.messages.empty());
  EXPECT_EQ(fake.dialogs.messages.back().text, "Parameter A1-01 out of range !");
  EXPECT_FALSE(models.state.ProjectActive);
  EXPECT_FALSE(models.state.PowerUnitsKW);
  EXPECT_EQ(models.state.CurrencyMode, CurrencyMode::Dollar);
  EXPECT_EQ(models.state.CurrencySymbol, "$");
  EXPECT_EQ(models.state.FileApplicationCode, ApplicationCode::None);
  EXPECT_EQ(models.fanform.PREPFOR.text, "");
  EXPECT_EQ(fake.registry.keys, storeBefore);

  AnswerNewFanProject(fake, models);
  models.form1.NewProjectClick();
  ASSERT_TRUE(models.state.ProjectActive);
  models.fanform.FormShow();
  EXPECT_EQ(models.fanform.Power_Label.text, "HP");
  EXPECT_EQ(models.fanform.Currency_label.text, "$");
  const std::string saved = SavedBytes("new.BFV");
  EXPECT_NE(saved.find("[POWER]\r\n\r\nHP\r\n"), std::string::npos);
  EXPECT_NE(saved.find("[CURRENCY MODE]\r\n\r\n1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace fvx::test
