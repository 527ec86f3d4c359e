// Closing the program setup window without OK changes nothing of the open project or of the
// settings, whichever way it was opened and whatever was typed, reset or chosen in it.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "ProgramFixture.h"

namespace fvx::test {
namespace {

using SetupWithoutOkTest = ProgramFixture;

// Each case opens the setup window by its own route, makes one kind of edit and cancels. The cases
// run one after another on the same project, so a change that survived one of them would also show
// in the next.
TEST_F(SetupWithoutOkTest, LeavesTheProjectFileTheStoreAndTheSettingsAsTheyWere) {
  TMULTIP& setup = models.multip;
  const struct {
    const char* name;
    std::function<void()> open;
    std::function<void()> edit;
  } cases[] = {
      {"Program Setup, a curve typed", [&] { models.form1.PropertiesClick(); },
       [&] {
         setup.DE50.text = "0.5";
         setup.MULTEXIT(setup.DE50);
       }},
      {"Program Setup, reset and custom controls changed", [&] { models.form1.PropertiesClick(); },
       [&] {
         setup.BitBtn20Click();
         setup.CUST2SELECT.checked = true;
         setup.CustomTitle1.text = "Bypass";
       }},
      {"Carbon Footprint Settings, another source", [&] { models.fanform.CFPButtonClick(); },
       [&] { ChooseOwnCarbonSource(); }},
      {"Report Layout, a memo typed", [&] { models.fanform.ReportLayoutClick(); },
       [&] { setup.PRBY.text = "Someone else\r\n"; }},
      {"the logo window, a logo accepted", [&] { models.fanform.ReportLayoutClick(); },
       [&] {
         // The logo window is scripted while the setup window is still open. It puts the new logo
         // straight into the shared state, so the later cancel has to bring the earlier name back.
         fake.windows.onShow[WindowId::TCLG] = [&] {
           models.state.LogoFileName = "/home/user/new-logo.png";
           models.state.LogoAccepted = true;
           return ModalResult::Ok;
         };
         setup.VIEVLogo();
       }},
  };
  models.form1.OpenProjectFile(DataFile("project_custom_control.BFV"));
  // The project must use a custom control of its own, or the case that changes the custom controls
  // would have nothing to lose.
  ASSERT_TRUE(models.state.Custom1Selected);
  const std::string before = SavedBytes("before.BFV");
  // The file keeps three decimals of a curve, the project four: the values in effect must stay too.
  const auto values = [&] {
    std::vector<float> all;
    // Parameters are numbered from 1, so the value of parameter n lands at index n - 1.
    for (int number = 1; number <= models.state.ParameterCount; ++number) {
      all.push_back(models.parameters.Entry(number)->value);
    }
    return all;
  };
  const std::vector<float> valuesBefore = values();
  // Index 21 is parameter 22. Its fourth decimal makes the comparison sharp: a cancel that
  // restored the curve from file text would give 0.768 instead of 0.7683.
  ASSERT_FLOAT_EQ(valuesBefore[21], 0.7683f);
  const auto storeBefore = fake.registry.keys;
  // A copy of the settings part of the state, so that later edits cannot reach it.
  const ProgramSettings settingsBefore = models.state;
  const auto titleBefore = models.state.CustomTitle1Text;
  const auto ticks = [&] {
    return std::array<bool, 6>{setup.CFP01.checked, setup.CFP02.checked, setup.CFP03.checked,
                               setup.CFP04.checked, setup.W01.checked,   setup.W02.checked};
  };
  const auto carbonBefore = ticks();
  const std::string sourceNameBefore = setup.CFPDES.text;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew on each pass, because the handler refers to the loop's current case.
    fake.windows.onShow[WindowId::TMULTIP] = [&] {
      setup.FormShow();
      c.edit();
      // The result of the cancel button is handed on to FormClose, the same order in which a real
      // window closes.
      const ModalResult result = setup.cancel_buttonClick();
      setup.FormClose(result);
      return result;
    };
    // Cleared before the window opens, so a mark found at the end was set during this case.
    models.state.ProjectModified = false;
    c.open();
    EXPECT_EQ(SavedBytes("after.BFV"), before);
    EXPECT_EQ(values(), valuesBefore);
    EXPECT_EQ(fake.registry.keys, storeBefore);
    EXPECT_EQ(models.state.EfficiencyCurves, settingsBefore.EfficiencyCurves);
    EXPECT_EQ(models.state.Custom2Selected, settingsBefore.Custom2Selected);
    EXPECT_EQ(models.state.LogoFileName, settingsBefore.LogoFileName);
    EXPECT_EQ(models.state.CustomTitle1Text.str(), titleBefore.str());
    EXPECT_EQ(ticks(), carbonBefore);
    EXPECT_EQ(setup.CFPDES.text, sourceNameBefore);
    EXPECT_EQ(setup.PRBY.text, "");
    EXPECT_FALSE(models.state.ProjectModified);
  }
}

}  // namespace
}  // namespace fvx::test
