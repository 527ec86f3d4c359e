// The carbon line names the source, the factor and the weight unit that belong together, and
// opening a project changes nothing the user stored until it is confirmed in Program Setup.
#include <gtest/gtest.h>

#include <functional>

#include "ProgramFixture.h"

namespace fvx::test {
namespace {

class CarbonChoiceTest : public ProgramFixture {
 protected:
  // Program Setup, with `edit` done in the window before it is closed with `close`.
  void InProgramSetup(const std::function<void()>& edit, ModalResult close) {
    fake.windows.onShow[WindowId::TMULTIP] = [&] {
      models.multip.FormShow();
      edit();
      if (close == ModalResult::Ok) models.multip.SelectBClick();
      models.multip.FormClose(close);
      return close;
    };
    models.form1.PropertiesClick();
  }
  std::string Stored(const std::string& name) {
    return fake.registry.ReadValue(std::string(SettingsKey) + "\\CARBONFP", name).value_or("<missing>");
  }
  std::string CarbonLine() {
    models.fanform.FormShow();
    return models.fanform.CO2LABELMAIN.text;
  }
  static constexpr const char* kFrom = "Carbon Dioxide (CO2) savings estimation based on electricity produced from ";
};

TEST_F(CarbonChoiceTest, AReopenedProjectShowsItsOwnSourceAndTheUsersStaysStored) {
  InProgramSetup([&] { ChooseOwnCarbonSource(); }, ModalResult::Ok);
  ASSERT_EQ(Stored("CBFPCONV"), "0.380");
  models.form1.OpenProjectFile(DataFile("estimate_worked_example.BFV"));
  EXPECT_EQ(CarbonLine(), std::string(kFrom) + "Coal at 0.705 Lbs of CO2/kWh");
  const struct {
    const char* name;
    ModalResult close;
  } closes[] = {{"Cancel", ModalResult::Cancel}, {"OK", ModalResult::Ok}};
  for (const auto& c : closes) {
    SCOPED_TRACE(c.name);
    InProgramSetup(
        [&] {
          const TMULTIP& s = models.multip;
          EXPECT_TRUE(s.CFP01.checked);
          EXPECT_FALSE(s.CFP04.checked);
          EXPECT_TRUE(s.W01.checked);
          EXPECT_EQ(s.CFPLBS1.text, "0.705");
        },
        c.close);
    EXPECT_EQ(CarbonLine(), std::string(kFrom) + "Coal at 0.705 Lbs of CO2/kWh");
  }
  // Only the confirmation stores the project's choice.
  EXPECT_EQ(Stored("CFP"), "0");
}

TEST_F(CarbonChoiceTest, OpeningAProjectStoresNoCarbonChoice) {
  InProgramSetup([&] { ChooseOwnCarbonSource(); }, ModalResult::Ok);
  const auto storeBefore = fake.registry.keys.at(std::string(SettingsKey) + "\\CARBONFP");
  models.form1.OpenProjectFile(DataFile("estimate_worked_example.BFV"));
  InProgramSetup([] {}, ModalResult::Cancel);
  EXPECT_EQ(fake.registry.keys.at(std::string(SettingsKey) + "\\CARBONFP"), storeBefore);
}

}  // namespace
}  // namespace fvx::test
