/*
 * Builds the real program models together over a fake platform and checks what passes between
 * them. Construction fills the shared state from the system settings and the command line, the
 * main window then acts on that state, and text held by the fan and setup windows reaches the
 * status bar and the report. The report steps get an output that records instead of printing, so a
 * test can count the previews and look into the last report.
 */
#include "core/shell/ProgramModels.h"

#include <gtest/gtest.h>

#include "core/report/PreparedReport.h"
#include "core/report/ReportOutput.h"
#include "core/setup/NoPicture.h"
#include "core/shell/ReportStepModels.h"
#include "support/FakePlatform.h"

namespace fvx::test {
namespace {

TEST(ProgramModels, StartsInTheProgramsOrderAndWiresTheMainWindowToTheOtherModels) {
  FakePlatform fake;
  // Set before the models are built, because their constructor already copies the separators into
  // the state.
  fake.system.decimal = ',';
  fake.system.thousand = '.';
  NoPicture logo;
  // The two arguments are one unquoted path split at its blank; they are joined again to
  // "/nonexistent/My Project.BFV".
  ProgramModels models(fake.platform, logo, {"/nonexistent/My", "Project.BFV"});

  EXPECT_EQ(models.state.ParameterCount, 86) << "the parameters are registered";
  EXPECT_EQ(models.state.DecimalChar, ',') << "the separators are read before any window";
  EXPECT_EQ(models.state.CommandLineFile, "/nonexistent/My Project.BFV");
  EXPECT_EQ(models.state.CurrencySymbol, "$");
  EXPECT_EQ(models.saveDialogMsg.Caption, "Brennivaldatronics Ferravix") << "the save question is the program's";

  models.form1.FormShow();
  EXPECT_TRUE(models.form1.Timer1Enabled) << "no such file: the welcome screen instead";
  EXPECT_TRUE(fake.dialogs.messages.empty());
  EXPECT_EQ(models.form1.StatusPanel1.text, "Project Name: <No Name>");

  models.fanform.PROJECTNAME.text = "Boiler feed pump";
  // The name is held by the fan window, so the panel text shows that the real peer fetches it from
  // there.
  models.form1.UpdateStatusBar();
  EXPECT_EQ(models.form1.StatusPanel1.text, "Project Name: Boiler feed pump");

  // Page 3 is chosen so that the 0 expected below can only come from the command going back to the
  // first page.
  models.fm2().FMBOOK.activePageIndex = 3;
  models.form1.formulas2Click();
  EXPECT_EQ(models.fm2().FMBOOK.activePageIndex, 0);
  EXPECT_EQ(fake.windows.shown.back(), WindowId::TFM2);
}

class RecordingOutput : public ReportOutput {
 public:
  bool Export(ExportFormat, const PreparedReport&, const std::string&) override { return true; }
  void Preview(const PreparedReport& report) override {
    ++previews;
    // Keeps a copy, so that a test can still look into the report after the call has returned.
    previewed = report;
  }
  void Print(const PreparedReport&) override {}
  int previews = 0;
  PreparedReport previewed;
};

TEST(ReportStepModels, ReadTheWizardAndMakeThePicturesBeforeEachOutput) {
  FakePlatform fake;
  NoPicture logo;
  ProgramModels models(fake.platform, logo, {});
  RecordingOutput output;
  int pictures = 0;
  // The comma raises the count first and then yields 0 as the callback's result.
  ReportStepModels report(models, output, [&pictures] { return ++pictures, 0; });

  models.fanform.EmailFor.text = "buyer@example.org";
  report.emailReport.FormShow();
  EXPECT_EQ(report.emailReport.Addr.text, "buyer@example.org");

  report.reportActions.PreviewReport();
  EXPECT_EQ(pictures, 1);
  EXPECT_EQ(output.previews, 1);
}

// What the windows show, edited and not yet saved, is what the report shows.
TEST(ReportStepModels, ReportTheCustomerAndCompanyAsTheWindowsHoldThem) {
  FakePlatform fake;
  NoPicture logo;
  ProgramModels models(fake.platform, logo, {});
  RecordingOutput output;
  ReportStepModels report(models, output, [] { return 0; });

  models.fanform.Companyfor.text = "Acme";
  models.multip.CompanyInfo.text = "Drives Inc.\r\n";
  report.reportActions.PreviewReport();
  ASSERT_EQ(output.previews, 1);
  EXPECT_EQ(output.previewed.Find("CUSTOMER_INFO_FIELD")->text, "Acme\n");
  EXPECT_EQ(output.previewed.Find("COMPANY_INFO_FIELD")->text, "Drives Inc.\r\n");
}

}  // namespace
}  // namespace fvx::test
