// A project with a static share says so wherever the drive's figures are read: on the Energy
// Estimation page, in the calculation overview and on page 1 of the report, always in the same
// words; a project without one shows the line nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report/EstimationReport.h"
#include "core/report/ReportSourcesOf.h"
#include "core/setup/PictureBox.h"
#include "core/shell/ProgramModels.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

class NoPicture : public PictureBox {
 public:
  bool LoadFromFile(const std::string&) override { return false; }
};

class StaticShareNoteTest : public ::testing::Test {
 protected:
  test::FakePlatform fake;
  NoPicture picture;
  ProgramModels models{fake.platform, picture, std::vector<std::string>{}};

  StaticShareNoteTest() {
    fake.windows.onShow[WindowId::TCALCREP] = [this] {
      models.calcrep.FormShow();
      return ModalResult::Cancel;
    };
    models.form1.FormShow();
  }
  const ReportObject& ReportNote(const PreparedReport& report) { return *report.Find("STATIC_SHARE_NOTE"); }
};

TEST_F(StaticShareNoteTest, TheSameLineOnThePageTheOverviewAndTheReport) {
  struct Case { int application; float share; const char* note; const char* shaftPowerAt70; };
  const Case cases[] = {
      {2, 40, "VFD figures include a static head of 40 %", "72.87"},  // 0.7 x (0.4 + 0.6 x 0.49) x 150 HP
      {1, 40, "VFD figures include a static pressure of 40 %", "72.87"},
      {2, 0, "", "51.45"},  // the cube law: 0.343 x 150 HP
      {1, 0, "", "51.45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.application) + ": " + c.note);
    models.state.ApplicationCode = c.application;
    models.tables.ParameterTable.Entry(79)->value = c.share;
    TFANFORM& wizard = models.fanform;
    wizard.FormShow();
    const bool shown = c.share > 0;
    EXPECT_EQ(wizard.StaticShareNote.visible, shown);
    if (shown) {
      EXPECT_EQ(wizard.StaticShareNote.text, c.note);
    }

    wizard.LINE2Click();  // the drive's overview
    EXPECT_EQ(models.calcrep.StaticShareNote.visible, shown);
    EXPECT_EQ(models.calcrep.StaticShareNote.text, c.note);
    EXPECT_EQ(models.calcrep.SHP[3].text, c.shaftPowerAt70);

    const PreparedReport report =
        EstimationReport().Prepare(models.state, ReportSourcesOf(wizard, models.multip, models.state));
    EXPECT_EQ(ReportNote(report).visible, shown);
    if (shown) {
      EXPECT_EQ(ReportNote(report).text, c.note);
    }
  }
}

}  // namespace
}  // namespace fvx
