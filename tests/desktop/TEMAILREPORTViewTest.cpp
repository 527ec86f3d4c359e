// The e-mail dialog over its model: what is typed reaches the mail program, a sent mail closes
// the dialog, and without a mail program the dialog stays open with the typed message.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/report/ReportActions.h"
#include "core/report/ReportOutput.h"
#include "core/report/TEMAILREPORT.h"
#include "core/state/ProjectState.h"
#include "desktop/report/TEMAILREPORTView.h"
#include "support/FakePlatform.h"

using namespace fvx;

namespace {

// Export reports success without writing a file, so the e-mail tests depend on the mail program's
// answer and not on a report being made.
struct AcceptingOutput : ReportOutput {
  bool Export(ExportFormat, const PreparedReport&, const std::string&) override { return true; }
  void Preview(const PreparedReport&) override {}
  void Print(const PreparedReport&) override {}
};

}  // namespace

// The fake mail program records what the model hands it. The model refers to the report actions,
// and these to the state, the fake and the output; the members are declared in that order so that
// they are destroyed from the model backwards.
class TEMAILREPORTViewTest : public QObject {
  Q_OBJECT

 private:
  test::FakePlatform fake;
  ProjectState state;
  AcceptingOutput output;
  std::unique_ptr<ReportActions> actions;
  std::unique_ptr<TEMAILREPORT> model;

  template <typename T>
  T* Child(QWidget& view, const char* name) {
    return view.findChild<T*>(QString::fromLatin1(name));
  }

 private slots:
  void init() {
    state.TempDir = "/run/user/1000/ferravix";
    // A new fake mail program has sent nothing and is available again, whatever the test before
    // did to it.
    fake.mail = test::FakeMail{};
    actions = std::make_unique<ReportActions>(
        state, fake.platform, output, [] { return ReportSources{}; }, [] { return 0; });
    // The callback supplies the address that the dialog shows in its address field when it opens.
    model = std::make_unique<TEMAILREPORT>(state, fake.platform, *actions,
                                           [] { return std::string("buyer@acme.example"); });
  }

  void typedTextsReachTheMailProgramAndTheDialogCloses() {
    TEMAILREPORTView view(*model);
    view.show();
    QCOMPARE(view.windowTitle(), QStringLiteral("E-Mail Report"));
    QCOMPARE(view.size(), QSize(466, 271));
    QCOMPARE(Child<QLineEdit>(view, "Addr")->text(), QStringLiteral("buyer@acme.example"));
    // The ampersand marks a shortcut in many Qt texts and braces are common placeholders, so this
    // subject shows that the text travels unchanged.
    Child<QLineEdit>(view, "SUBJECT")->setText(QStringLiteral("Estimate & {more}"));
    Child<QPlainTextEdit>(view, "Memo1")->setPlainText(QStringLiteral("Grüße"));
    Child<QPushButton>(view, "CreateMail")->click();
    QCOMPARE(fake.mail.sent.size(), std::size_t(1));
    QCOMPARE(fake.mail.sent[0].subject, std::string("Estimate & {more}"));
    // The body is a std::string in UTF-8; turning it into a QString lets the accented letters be
    // compared as characters.
    QCOMPARE(QString::fromStdString(fake.mail.sent[0].body), QStringLiteral("Grüße"));
    QCOMPARE(view.result(), int(QDialog::Accepted));
    QVERIFY(!view.isVisible());
    // The model's button has to be usable again after sending, not left disabled by the click.
    QVERIFY(model->CreateMail.enabled);
  }

  void withoutAMailProgramTheDialogStaysOpen() {
    fake.mail.available = false;
    TEMAILREPORTView view(*model);
    view.show();
    Child<QPlainTextEdit>(view, "Memo1")->setPlainText(QStringLiteral("kept"));
    Child<QPushButton>(view, "CreateMail")->click();
    QVERIFY(view.isVisible());
    QVERIFY(Child<QPushButton>(view, "CreateMail")->isEnabled());
    QCOMPARE(Child<QPlainTextEdit>(view, "Memo1")->toPlainText(), QStringLiteral("kept"));
    // The check covers the start of the message up to the line break and leaves the text after it
    // free.
    QVERIFY(fake.dialogs.messages.back().text.starts_with("E-mail is not available.\n"));
  }
};

QTEST_MAIN(TEMAILREPORTViewTest)
#include "TEMAILREPORTViewTest.moc"
