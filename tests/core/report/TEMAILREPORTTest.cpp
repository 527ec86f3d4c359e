/*
 * Drives the report mail dialog through its click handlers, with a fake platform and a report
 * output that just records what it is asked to write. Creating a mail exports the report as a PDF,
 * hands that file to the mail program and turns the result into a status text, messages and a
 * modal result. The tests steer the stages separately: output decides whether the export succeeds,
 * fake.mail whether a program is there and what it returns, and fake.dialogs what the user
 * answers. Where one dialog serves several cases, FormShow is called again before each click to
 * reset the modal result.
 */
#include "core/report/TEMAILREPORT.h"

#include <gtest/gtest.h>

#include "core/report/MapiErrorText.h"
#include "core/report/ReportActions.h"
#include "core/report/ReportOutput.h"
#include "core/report/SendReportMail.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

struct PdfOutput : ReportOutput {
  bool Export(ExportFormat format, const PreparedReport&, const std::string& path) override {
    // Recorded before success is decided, so a failed export is listed too; the case of the file
    // that cannot be written relies on this.
    written.push_back({format, path});
    return succeed && path != unwritable;
  }
  void Preview(const PreparedReport&) override {}
  void Print(const PreparedReport&) override {}
  std::vector<std::pair<ExportFormat, std::string>> written;
  bool succeed = true;
  std::string unwritable;  // a path that fails while others succeed
};

class TEMAILREPORTTest : public testing::Test {
 protected:
  // The body runs once all members are built, including those declared further down, so the dialog
  // can be shown here and tests start with an open one.
  TEMAILREPORTTest() {
    state.TempDir = "/run/user/1000/ferravix";
    dialog.FormShow();
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& message : fake.dialogs.messages) texts.push_back(message.text);
    return texts;
  }
  test::FakePlatform fake;
  ProjectState state;
  PdfOutput output;
  // The callbacks supply empty sources and 0, so no expectation here depends on the report's
  // content.
  ReportActions actions{state, fake.platform, output, [] { return ReportSources{}; }, [] { return 0; }};
  std::string email = "buyer@acme.example";
  // The address is fetched through the callback when the dialog is shown, so assigning email later
  // takes effect at the next FormShow. The dialog is built from state, fake and actions and must
  // stay declared after them.
  TEMAILREPORT dialog{state, fake.platform, actions, [this] { return email; }};
};

TEST_F(TEMAILREPORTTest, ShowingFillsTheCustomersAddressAndKeepsSubjectAndMessage) {
  EXPECT_EQ(dialog.Addr.text, "buyer@acme.example");
  EXPECT_EQ(dialog.MAILSTAT.text, "");
  dialog.SUBJECT.text = "Your estimate";
  dialog.Memo1.text = "Dear customer";
  dialog.GoBackButtonClick();
  EXPECT_EQ(dialog.modalResult, ModalResult::Cancel);
  // A second showing fetches the address anew and sets the modal result back to None, but leaves
  // the subject and message typed before the cancel.
  email = "other@acme.example";
  dialog.FormShow();
  EXPECT_EQ(dialog.Addr.text, "other@acme.example");
  EXPECT_EQ(dialog.SUBJECT.text, "Your estimate");
  EXPECT_EQ(dialog.Memo1.text, "Dear customer");
  EXPECT_EQ(dialog.modalResult, ModalResult::None);
}

TEST_F(TEMAILREPORTTest, CreateMailAttachesThePdfFromTheTemporaryFolder) {
  // The attachment takes the project's file name without its folder and with just the last
  // extension replaced: /home/ann/Mill.fan.BFV becomes Mill.fan.pdf in TempDir. Without a project
  // name it is BFVQ_Project.pdf. An empty recipient does not stop the mail.
  const struct {
    const char* project;
    const char* recipient;
    const char* attachment;
  } table[] = {
      {"", "buyer@acme.example", "/run/user/1000/ferravix/BFVQ_Project.pdf"},
      {"/home/ann/Mill.fan.BFV", "", "/run/user/1000/ferravix/Mill.fan.pdf"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.attachment);
    state.ProjectFileName = row.project;
    dialog.FormShow();
    dialog.Addr.text = row.recipient;
    // Markup characters, quotes, a line break and a non-ASCII letter have to arrive unchanged,
    // neither escaped nor cut.
    dialog.SUBJECT.text = "Estimate <1> & \"2\"";
    dialog.Memo1.text = "Hello\nÖl";
    dialog.CreateMailClick();
    // An ASSERT, because back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(output.written.empty());
    EXPECT_EQ(output.written.back(), std::make_pair(ExportFormat::Pdf, std::string(row.attachment)));
    const MailMessage& sent = fake.mail.sent.back();
    EXPECT_EQ(sent.recipient, row.recipient);
    EXPECT_EQ(sent.subject, "Estimate <1> & \"2\"");
    EXPECT_EQ(sent.body, "Hello\nÖl");
    EXPECT_EQ(sent.attachmentPath, row.attachment);
    EXPECT_EQ(dialog.MAILSTAT.text, "Ok");
    EXPECT_EQ(dialog.modalResult, ModalResult::Ok);
    // The button stays disabled after a finished mail until FormClose enables it again.
    EXPECT_FALSE(dialog.CreateMail.enabled);
    dialog.FormClose();
    EXPECT_TRUE(dialog.CreateMail.enabled);
  }
  EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(TEMAILREPORTTest, MailProgramFailuresAreReportedAndTheDialogCloses) {
  // Codes 0 and 1 bring no message: a user who gives up in the mail program has not met an error.
  // Code 7 has no name of its own and is reported as UNKNOWN.
  const std::pair<int, std::vector<std::string>> table[] = {
      {0, {}},
      {1, {}},
      {2, {"Error detected while sending mail [" + MapiErrorText(2) + "]"}},
      {3, {"Error detected while sending mail [" + MapiErrorText(3) + "]"}},
      {14, {"Error detected while sending mail [UNKNOWN RECIPIENT]"}},
      {7, {"Error detected while sending mail [UNKNOWN]"}},
  };
  for (const auto& [result, messages] : table) {
    SCOPED_TRACE(result);
    fake.dialogs.messages.clear();
    fake.mail.result = result;
    dialog.FormShow();
    dialog.CreateMailClick();
    EXPECT_EQ(Messages(), messages);
    // The status and the closing are the same for all codes in the table; a failure shows in the
    // message alone.
    EXPECT_EQ(dialog.MAILSTAT.text, "Ok");
    EXPECT_EQ(dialog.modalResult, ModalResult::Ok);
  }
}

constexpr const char* kNoMailProgram =
    "E-mail is not available.\n\n"
    "No mail program is set up on this computer, so the report cannot be handed to one.\n"
    "Do you want to save the report as a PDF file, to attach it to a message yourself?";

TEST_F(TEMAILREPORTTest, WithoutAMailProgramTheUserIsToldAndTheDialogStaysOpen) {
  // Two ways of having no mail program: with false it is known beforehand that none is available,
  // with true one seems available but sending returns MailNotAvailable. The user must see the same
  // in both.
  for (bool startFails : {false, true}) {
    SCOPED_TRACE(startFails);
    fake.dialogs.messages.clear();
    // Declining the offer must not open a file dialog, and the mail dialog remains usable.
    fake.dialogs.answers = {MessageAnswer::No};
    fake.mail.available = startFails;
    fake.mail.result = MailNotAvailable;
    dialog.FormShow();
    dialog.CreateMailClick();
    EXPECT_EQ(Messages(), std::vector<std::string>{kNoMailProgram});
    EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(fake.dialogs.fileRequests.empty());
    EXPECT_EQ(dialog.modalResult, ModalResult::None);
    EXPECT_TRUE(dialog.CreateMail.enabled);
    EXPECT_NE(dialog.MAILSTAT.text, "Ok");
  }
}

// The user attaches the report themselves: it is written where they choose, and only a written
// report closes the dialog.
TEST_F(TEMAILREPORTTest, WithoutAMailProgramTheReportCanBeSavedWhereTheUserChooses) {
  std::vector<std::string> written;
  actions.Written = [&written](const std::string& path) { written.push_back(path); };
  fake.mail.available = false;
  const struct {
    const char* name;
    std::optional<std::string> chosen;
    bool closes;
    std::vector<std::string> messages;
  } cases[] = {
      {"save dialog cancelled", std::nullopt, false, {kNoMailProgram}},
      {"file cannot be written",
       "/full/disk.pdf",
       false,
       {kNoMailProgram, "An error occurred during export of the report ! (/full/disk.pdf)"}},
      {"saved", "/home/user/plant.pdf", true, {kNoMailProgram}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.messages.clear();
    fake.dialogs.fileRequests.clear();
    // Yes accepts the offer to save. The file dialog then answers with the chosen path, where
    // nullopt means it was cancelled.
    fake.dialogs.answers = {MessageAnswer::Yes};
    fake.dialogs.saveFileAnswers = {c.chosen};
    output.written.clear();
    output.unwritable = "/full/disk.pdf";
    dialog.FormShow();
    dialog.CreateMailClick();
    EXPECT_EQ(Messages(), c.messages);
    ASSERT_EQ(fake.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(fake.dialogs.fileRequests[0].fileName, "BFVQ_Project.pdf");
    EXPECT_EQ(dialog.modalResult, c.closes ? ModalResult::Ok : ModalResult::None);
    EXPECT_EQ(dialog.CreateMail.enabled, !c.closes);
    if (c.chosen) {
      EXPECT_EQ(output.written.back(), std::make_pair(ExportFormat::Pdf, *c.chosen));
    }
  }
  // Compared after all cases: the failed export reached the output but must not be announced
  // through Written, so one path remains.
  EXPECT_EQ(written, std::vector<std::string>{"/home/user/plant.pdf"});
  EXPECT_TRUE(fake.mail.sent.empty());
}

TEST_F(TEMAILREPORTTest, AnAttachmentThatCannotBeWrittenClosesTheDialogWithoutMail) {
  // The export comes before the mail, so its failure means nothing is sent and the dialog ends
  // with Cancel. The message carries no path here, unlike the one for a file the user chose.
  output.succeed = false;
  dialog.CreateMailClick();
  EXPECT_EQ(Messages(), std::vector<std::string>{"An error occurred during export of the report !"});
  EXPECT_EQ(dialog.modalResult, ModalResult::Cancel);
  EXPECT_TRUE(fake.mail.sent.empty());
}

// Codes 15 and 16 share a text. Codes without a name give UNKNOWN, be they a gap such as 7 or
// outside the range such as 27 and -1.
TEST(MapiErrorText, NamesEveryResultCode) {
  const std::pair<int, const char*> table[] = {
      {0, "SUCCESS"},
      {1, "USER_ABORT"},
      {6, "ACCESS DENIED"},
      {7, "UNKNOWN"},
      {8, "TOO MANY SESSIONS"},
      {15, "NO MESSAGES / BAD RECIPIENT"},
      {16, "NO MESSAGES / BAD RECIPIENT"},
      {26, "NO SUPPORTED"},
      {27, "UNKNOWN"},
      {-1, "UNKNOWN"},
  };
  for (const auto& [code, text] : table) {
    SCOPED_TRACE(code);
    EXPECT_EQ(MapiErrorText(code), text);
  }
}

}  // namespace
}  // namespace fvx
