// The overview as the wizard's method buttons open it, over the program's own models: whatever
// list position a method lands on, its button opens the overview of that method, whose total is
// the annual cost the list shows beside the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/setup/PictureBox.h"
#include "core/shell/ProgramModels.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

class NoPicture : public PictureBox {
 public:
  bool LoadFromFile(const std::string&) override { return false; }
};

class TCALCREPFromWizardTest : public ::testing::TestWithParam<int> {
 protected:
  test::FakePlatform fake;
  NoPicture picture;
  ProgramModels models{fake.platform, picture, std::vector<std::string>{}};

  TCALCREPFromWizardTest() {
    fake.windows.onShow[WindowId::TCALCREP] = [this] {
      models.calcrep.FormShow();
      return ModalResult::Cancel;
    };
    models.form1.FormShow();
  }
};

TEST_P(TCALCREPFromWizardTest, EachListButtonOpensItsOwnMethod) {
  const int application = GetParam();
  models.state.ApplicationCode = application;
  models.multip.CUST1SELECT.checked = models.multip.CUST2SELECT.checked = true;
  models.multip.C2E50.text = "0.300";  // custom 2 costs more than custom 1, so the two differ
  models.multip.Save_Opt();
  TFANFORM& wizard = models.fanform;
  wizard.FormShow();
  const auto buttons = wizard.ListButtons();
  const auto values = wizard.ListValues();
  int opened = 0;
  for (std::size_t p = 0; p < buttons.size(); ++p) {
    if (!buttons[p]->visible) continue;
    SCOPED_TRACE("position " + std::to_string(p + 1) + ": " + buttons[p]->caption);
    const auto shownBefore = fake.windows.shown.size();
    wizard.MethodButtonClick(*buttons[p]);
    if (buttons[p]->onClick == MethodClick::LINE1Click) {
      EXPECT_EQ(fake.windows.shown.size(), shownBefore);
      continue;
    }
    ++opened;
    ASSERT_EQ(fake.windows.shown.size(), shownBefore + 1);
    EXPECT_EQ(models.calcrep.FLOWM.text, application == 1 ? "AIR" : "LIQUID");
    // "$ 22,736" beside the button, "$  22,736" as the overview's total.
    EXPECT_EQ(models.calcrep.TOTALCOST.text, "$  " + values[p]->text.substr(2));
    EXPECT_EQ(models.calcrep.POWER_LABEL.text, "Shaft HP");
  }
  EXPECT_EQ(opened, application == 1 ? 5 : 4);
  EXPECT_EQ(fake.dialogs.messages.size(), 1u);  // the no-speed-control note only
}

INSTANTIATE_TEST_SUITE_P(FanAndPump, TCALCREPFromWizardTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Fan" : "Pump"; });

}  // namespace
}  // namespace fvx
