/*
 * Runs the report actions against an output that only records its calls and a fake platform, so
 * preview, print, export and mail can be checked without a real document or window. A test sets
 * the project state, the queued dialog answers or a failure, calls an action, then reads what was
 * recorded: messages, file requests, shown windows and opened URLs. The fixture keeps one set of
 * these objects per test, so records pile up over several calls unless a test clears them.
 */
#include "core/report/ReportActions.h"

#include <gtest/gtest.h>

#include "core/report/ReportOutput.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

struct RecordingOutput : ReportOutput {
  bool Export(ExportFormat format, const PreparedReport& report, const std::string& path) override {
    // Visibility is copied during the call because the report is only lent by reference. The
    // report must hold a FRAME1, since the result of Find is dereferenced.
    exports.push_back({format, path, report.Find("FRAME1")->visible});
    // The call is recorded before the result is returned, so a failed export counts in exports
    // too.
    return succeed;
  }
  void Preview(const PreparedReport& report) override { previews.push_back(report.Find("LINER1")->visible); }
  void Print(const PreparedReport&) override { ++prints; }
  struct Call {
    ExportFormat format;
    std::string path;
    bool framesShown;
  };
  std::vector<Call> exports;
  std::vector<bool> previews;
  int prints = 0;
  bool succeed = true;
  int error = 0;
  int ExportError() const override { return error; }
};

class ReportActionsTest : public testing::Test {
 protected:
  ReportActionsTest() { state.TempDir = "/run/user/1000/ferravix/run-a1b2c3"; }
  // Built on first use and then reused, so a choice made in ExportSelection lasts until the next
  // call. The picture callback reads failingPicture when it runs, which lets a test change it
  // between actions.
  ReportActions& Actions() {
    if (!actions)
      actions = std::make_unique<ReportActions>(
          state, fake.platform, output, [] { return ReportSources{}; }, [this] { return failingPicture; });
    return *actions;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& message : fake.dialogs.messages) texts.push_back(message.text);
    return texts;
  }
  test::FakePlatform fake;
  ProjectState state;
  RecordingOutput output;
  // 0 lets the action go on; another value is reported as the picture that could not be made.
  int failingPicture = 0;
  // Declared last and so destroyed first, before the state, platform and output it was built with.
  std::unique_ptr<ReportActions> actions;
};

TEST_F(ReportActionsTest, ExportListHoldsTheSevenFormatsInOrderAndStartsAtPdf) {
  const std::vector<std::string> expected = {
      "PDF Format (Adobe Acrobat Reader)", "RTF Format (Word)",   "HTML Format (Web browser)",
      "Gif (Graphics Interchange Format)", "Bmp (Bitmap Format)", "JPEG (File Interchange Format)",
      "Tiff (Tagged Image File Format)"};
  EXPECT_EQ(Actions().ExportSelection.items, expected);
  // Moved off 0 first, so that the reset by FormShow shows.
  Actions().ExportSelection.itemIndex = 4;
  Actions().FormShow();
  EXPECT_EQ(Actions().ExportSelection.itemIndex, 0);
}

TEST_F(ReportActionsTest, AGraphPictureThatCannotBeMadeStopsTheAction) {
  // Texts are compared exactly: mail with picture 3 has no space before the exclamation mark,
  // while picture 2 has one.
  const struct {
    int picture;
    void (ReportActions::*action)();
    const char* message;
  } table[] = {
      {1, &ReportActions::PreviewReport, "An error occurred building the graph estimation report !"},
      {3, &ReportActions::ExportReport, "An error occurred building the graph estimation report !"},
      {2, &ReportActions::mailReport, "An error occurred building the graph estimation report !"},
      {3, &ReportActions::mailReport, "An error occurred building the graph estimation report!"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.message);
    fake.dialogs.messages.clear();
    failingPicture = row.picture;
    (Actions().*row.action)();
    EXPECT_EQ(Messages(), std::vector<std::string>{row.message});
  }
  // Checked once after the loop, these cover all four rows, as nothing clears these records in
  // between.
  EXPECT_TRUE(output.previews.empty());
  EXPECT_TRUE(output.exports.empty());
  EXPECT_TRUE(fake.windows.shown.empty());
  EXPECT_TRUE(fake.dialogs.fileRequests.empty());
}

// Without a folder of its own the run makes no picture, so nothing can land in another folder.
TEST_F(ReportActionsTest, NoFolderOfTheRunRefusesEveryActionNamingTheFolder) {
  state.TempDir.clear();
  state.TempDirProblem = "The private temporary folder /tmp/ferravix-1000 cannot be used: it is a symbolic link.";
  int picturesMade = 0;
  // Hides the fixture's member of the same name. Its callback counts calls and returns 0, so the
  // refusal cannot come from a failed picture.
  ReportActions actions(
      state, fake.platform, output, [] { return ReportSources{}; },
      [&picturesMade] {
        ++picturesMade;
        return 0;
      });
  for (auto action : {&ReportActions::PreviewReport, &ReportActions::PrintReport, &ReportActions::ExportReport,
                      &ReportActions::mailReport}) {
    fake.dialogs.messages.clear();
    (actions.*action)();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{state.TempDirProblem + " The graph pictures and the report were not made."});
  }
  EXPECT_EQ(picturesMade, 0);
  EXPECT_TRUE(output.previews.empty());
  EXPECT_EQ(output.prints, 0);
  EXPECT_TRUE(fake.windows.shown.empty());
  EXPECT_TRUE(fake.dialogs.fileRequests.empty());
}

TEST_F(ReportActionsTest, ExportProposesTheProjectNameWithTheFormatsExtension) {
  // An empty project name gives the default name. Otherwise only the last extension is replaced:
  // pump.v2.final.BFV with index 1 becomes pump.v2.final.rtf.
  const struct {
    const char* project;
    int index;
    const char* proposed;
  } table[] = {
      {"", 0, "BFVQ_Project.pdf"},
      {"/home/ann/pump.v2.final.BFV", 1, "pump.v2.final.rtf"},
      {"/home/ann/Mill.BFV", 6, "Mill.tif"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.proposed);
    state.ProjectFileName = row.project;
    Actions().ExportSelection.itemIndex = row.index;
    Actions().ExportReport();  // the dialog is cancelled: nothing is written, nothing said
    EXPECT_EQ(fake.dialogs.fileRequests.back().fileName, row.proposed);
  }
  EXPECT_TRUE(output.exports.empty());
  EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(ReportActionsTest, RtfExportLeavesOutFramesThenOpensTheFileAndTheNextPreviewHasThemAgain) {
  Actions().ExportSelection.itemIndex = 1;
  fake.dialogs.saveFileAnswers.push_back("/home/ann/My Report #1.rtf");
  Actions().ExportReport();
  // Previewing after the export shows that hiding the frames for RTF does not carry over to the
  // next report.
  Actions().PreviewReport();
  ASSERT_EQ(output.exports.size(), 1u);
  EXPECT_EQ(output.exports[0].format, ExportFormat::Rtf);
  EXPECT_FALSE(output.exports[0].framesShown);
  EXPECT_EQ(output.previews, std::vector<bool>{true});
  // The space becomes %20 and the # becomes %23, as a bare # would start a URL fragment; the
  // slashes stay.
  EXPECT_EQ(fake.shell.openedUrls, std::vector<std::string>{"file:///home/ann/My%20Report%20%231.rtf"});
}

TEST_F(ReportActionsTest, AFailedExportSaysSoWithTheFileAndItsCauseAndOpensNothing) {
  output.succeed = false;
  output.error = 28;
  Actions().ExportSelection.itemIndex = 1;
  fake.dialogs.saveFileAnswers.push_back("/full/disk.rtf");
  Actions().ExportReport();
  // With error 0 the message ends after the path, without a system error.
  output.error = 0;
  fake.dialogs.saveFileAnswers.push_back("/full/other.rtf");
  Actions().ExportReport();
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "An error occurred during export of the report ! (/full/disk.rtf): System error 28",
                            "An error occurred during export of the report ! (/full/other.rtf)"}));
  EXPECT_TRUE(fake.shell.openedUrls.empty());
}

TEST_F(ReportActionsTest, OnlyAWrittenReportIsToldWhereItWent) {
  std::vector<std::string> written;
  Actions().Written = [&written](const std::string& path) { written.push_back(path); };
  fake.dialogs.saveFileAnswers.push_back(std::nullopt);  // the dialog cancelled
  Actions().ExportReport();
  output.succeed = false;
  fake.dialogs.saveFileAnswers.push_back("/full/disk.pdf");
  Actions().ExportReport();
  // Covers both earlier calls, the cancelled dialog and the failed export.
  EXPECT_TRUE(written.empty());
  output.succeed = true;
  fake.dialogs.saveFileAnswers.push_back("/home/user/plant.pdf");
  Actions().ExportReport();
  EXPECT_EQ(written, std::vector<std::string>{"/home/user/plant.pdf"});
}

TEST_F(ReportActionsTest, PrintAndMailRunAfterThePictures) {
  Actions().PrintReport();
  Actions().mailReport();
  EXPECT_EQ(output.prints, 1);
  // Comparing the whole list also proves that printing opened no window.
  EXPECT_EQ(fake.windows.shown, std::vector<WindowId>{WindowId::TEMAILREPORT});
}

}  // namespace
}  // namespace fvx
