// The overview as the wizard's method buttons open it, over the program's own models: whatever
// list position a method lands on, its button opens the overview of that method, whose total is
// the annual cost the list shows beside the button. A static share is told in the same words on
// the page, in the overview and on page 1 of the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/report/EstimationReport.h"
#include "core/report/ReportSourcesOf.h"
#include "core/setup/NoPicture.h"
#include "core/shell/ProgramModels.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

class TCALCREPFromWizardTest : public ::testing::TestWithParam<ApplicationCode> {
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
  const ApplicationCode application = GetParam();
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
    EXPECT_EQ(models.calcrep.FLOWM.text, application == ApplicationCode::Fan ? "AIR" : "LIQUID");
    // "$ 22,736" beside the button, "$  22,736" as the overview's total.
    EXPECT_EQ(models.calcrep.TOTALCOST.text, "$  " + values[p]->text.substr(2));
    EXPECT_EQ(models.calcrep.POWER_LABEL.text, "Shaft HP");
  }
  EXPECT_EQ(opened, application == ApplicationCode::Fan ? 5 : 4);
  EXPECT_EQ(fake.dialogs.messages.size(), 1u);  // the no-speed-control note only
}

TEST_P(TCALCREPFromWizardTest, AStaticShareIsToldWhereverTheDrivesFiguresAreRead) {
  const ApplicationCode application = GetParam();
  const std::string medium = application == ApplicationCode::Fan ? "static pressure" : "static head";
  struct Case {
    float share;
    std::string note;
    const char* shaftPowerAt70;
  };
  const Case cases[] = {
      {40, "VFD figures include a " + medium + " of 40 %", "72.87"},  // 0.7 x (0.4 + 0.6 x 0.49) x 150 HP
      {0, "", "51.45"},                                               // the cube law: 0.343 x 150 HP
  };
  models.state.ApplicationCode = application;
  TFANFORM& wizard = models.fanform;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    models.parameters.Entry(79)->value = c.share;
    wizard.FormShow();
    const bool told = c.share > 0;
    EXPECT_EQ(wizard.StaticShareNote.visible, told);
    if (told) {
      EXPECT_EQ(wizard.StaticShareNote.text, c.note);
    }

    wizard.LINE2Click();  // the drive's overview
    EXPECT_EQ(models.calcrep.StaticShareNote.visible, told);
    EXPECT_EQ(models.calcrep.StaticShareNote.text, c.note);
    EXPECT_EQ(models.calcrep.SHP[3].text, c.shaftPowerAt70);

    const PreparedReport report = EstimationReport().Prepare(
        models.state,
        ReportSourcesOf(wizard.EstimateShown(), models.document.Current(), models.multip.ShownTexts(), models.state));
    const auto& page1 = report.pages[0].objects;
    const auto line = std::find_if(page1.begin(), page1.end(),
                                   [](const ReportObject& object) { return object.name == "STATIC_SHARE_NOTE"; });
    ASSERT_NE(line, page1.end()) << "the line belongs on page 1";
    EXPECT_EQ(line->visible, told);
    if (told) {
      EXPECT_EQ(line->text, c.note);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FanAndPump, TCALCREPFromWizardTest,
                         ::testing::Values(ApplicationCode::Fan, ApplicationCode::Pump),
                         [](const auto& info) { return info.param == ApplicationCode::Fan ? "Fan" : "Pump"; });

}  // namespace
}  // namespace fvx
