// The whole desktop program over the program's models: each project command reaches the window
// it names through the real views, as a user clicking through would.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <map>

#include "WholeProgram.h"
#include "core/shell/ProgramModels.h"
#include "core/shell/ReportStepModels.h"
#include "desktop/platform/DesktopPlatform.h"
#include "desktop/setup/ImagePictureBox.h"
#include "desktop/shell/ProgramViews.h"
#include "desktop/shell/ShellResources.h"
#include "desktop/shell/TForm1View.h"
#include "render/ReportFileOutput.h"

using namespace fvx;

namespace {

// Answers each modal window as it comes up, by the class of its view or by its caption.
class ModalDriver : public QObject {
 public:
  using Answer = std::function<void(QWidget*)>;
  // The 10 ms timer keeps ticking inside the nested event loop of a modal window, so a driver
  // built before the trigger can answer windows while the triggering call is still blocked. Keys
  // in `answers` are class names without a namespace, or window titles.
  explicit ModalDriver(std::map<QString, Answer> answers) : answers_(std::move(answers)) { startTimer(10); }
  // Names in the order the windows came up, including those that had no answer, so comparing the
  // whole list also catches an unexpected window.
  QStringList seen;

 protected:
  void timerEvent(QTimerEvent*) override {
    // A window answered is answered again only once it has been seen closed: when a window it
    // opened closes, a tick may come before the answer has closed it in turn.
    stillUp_.removeIf([](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
    QWidget* modal = QApplication::activeModalWidget();
    // When a window opened from another closes, the outer one becomes the active modal again. It
    // then differs from `last_`, and only `stillUp_` keeps it from being recorded and answered
    // twice.
    if (!modal || !modal->isVisible() || modal == last_ || stillUp_.contains(modal)) return;
    last_ = modal;
    stillUp_ << modal;
    // Views that share one class are told apart by their captions.
    const QString className = QString::fromLatin1(modal->metaObject()->className()).section(QStringLiteral("::"), -1);
    // A caption is used only if an answer is registered under it; otherwise the class name is both
    // the lookup key and what goes into `seen`.
    const QString name = answers_.count(modal->windowTitle()) ? modal->windowTitle() : className;
    seen << name;
    const auto found = answers_.find(name);
    if (found != answers_.end()) {
      found->second(modal);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();  // an unexpected window fails the test instead of waiting for a click
    }
  }

 private:
  std::map<QString, Answer> answers_;
  QWidget* last_ = nullptr;
  // A QPointer turns null when its window is destroyed, so the next tick drops the entry without
  // touching a dead widget.
  QList<QPointer<QWidget>> stillUp_;
};

// Finds the button by object name at any depth, so the window must contain it. The click's
// handlers run before this returns, and a disabled button ignores the click.
void Click(QWidget* window, const char* button) {
  window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

}  // namespace

class ProgramViewsTest : public QObject {
  Q_OBJECT

 private:
  using Program = test::WholeProgram;

 private slots:
  void initTestCase() { InitShellResources(); }

  // SpeedButton2 in the selection window is the choice that ends up as "PUMP". Rejecting the
  // wizard does not undo the project, which must still be active once the trigger returns.
  void newProjectLeadsThroughSelectionAndGuideToTheWizard() {
    Program program;
    bool wizardOnPage0 = false;
    ModalDriver driver({{QStringLiteral("TAPPSEL2View"), [](QWidget* w) { Click(w, "SpeedButton2"); }},
                        {QStringLiteral("TGuideItView"), [](QWidget* w) { Click(w, "NextButton"); }},
                        {QStringLiteral("TFANFORMView"), [&wizardOnPage0](QWidget* w) {
                           wizardOnPage0 =
                               w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex() == 0;
                           // Deferred so that the driver's tick finishes before the wizard closes;
                           // with `w` as context, the call is dropped if the wizard is destroyed
                           // first.
                           QTimer::singleShot(0, w, [w] { qobject_cast<QDialog*>(w)->reject(); });
                         }}});
    program.Action("NewProject")->trigger();
    QCOMPARE(driver.seen, (QStringList{QStringLiteral("TAPPSEL2View"), QStringLiteral("TGuideItView"),
                                       QStringLiteral("TFANFORMView")}));
    QVERIFY(wizardOnPage0);
    QVERIFY(program.models.state.ProjectActive);
    QCOMPARE(program.models.state.ApplicationType, std::string("PUMP"));
    QCOMPARE(program.models.form1.StatusPanel3.text, std::string("Active"));
  }

  // The wizard is reached as a user does; `onWizard` runs once it is up and closes it after.
  static void InWizard(Program& program, const std::function<void(QWidget*)>& onWizard,
                       std::map<QString, ModalDriver::Answer> more, QStringList& seen) {
    // These three entries replace any that the caller passed in `more` under the same names. Here
    // SpeedButton1 is clicked, not the SpeedButton2 of the pump test.
    more[QStringLiteral("TAPPSEL2View")] = [](QWidget* w) { Click(w, "SpeedButton1"); };
    more[QStringLiteral("TGuideItView")] = [](QWidget* w) { Click(w, "NextButton"); };
    more[QStringLiteral("TFANFORMView")] = [onWizard](QWidget* w) {
      // Qt does not deliver a timer's event again while that timer's handler is still running. If
      // `onWizard` ran directly inside the driver's tick and opened another modal window, nothing
      // would answer it; run from the event loop, it leaves the driver free to tick.
      QTimer::singleShot(0, w, [w, onWizard] {
        onWizard(w);
        qobject_cast<QDialog*>(w)->reject();
      });
    };
    ModalDriver driver(std::move(more));
    program.Action("NewProject")->trigger();
    // The driver is local, so its list is handed out before it goes; by now every window has been
    // answered and the trigger has returned.
    seen = driver.seen;
  }

  void reportTabShowsItsActionsWithTheListAtPdf() {
    Program program;
    program.report.reportActions.ExportSelection.itemIndex = 2;  // left there by an earlier visit
    // Filled in while the wizard is up and compared after it closes, since a failed QCOMPARE
    // inside the callback would return only from the callback and not end the test.
    QStringList links, texts;
    QString format, carbon;
    int formats = 0;
    QStringList seen;
    InWizard(
        program,
        [&](QWidget* w) {
          // The page must be selected first: widgets on a tab page that is not current report
          // isVisible() as false, and the checks below would then collect nothing. The index
          // counts from 0, so 4 is the fifth page.
          w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(4);
          for (const char* name : {"previewLink", "printLink", "exportLink", "mailLink"}) {
            auto* link = w->findChild<QLabel*>(QString::fromLatin1(name));
            // The labels hold rich text; converting to plain text leaves the words a user reads,
            // without the link markup.
            if (link && link->isVisible()) links << QTextDocumentFragment::fromHtml(link->text()).toPlainText();
          }
          auto* list = w->findChild<QComboBox*>(QStringLiteral("ExportSelection"));
          if (list && list->isVisible()) {
            format = list->currentText();
            formats = list->count();
          }
          if (auto* box = w->findChild<QCheckBox*>(QStringLiteral("CBFP_SELECT")); box && box->isVisible())
            carbon = box->text();
        },
        {}, seen);
    QCOMPARE(links, (QStringList{QStringLiteral("View Energy Estimation Report"),
                                 QStringLiteral("Print Energy Estimation Report"),
                                 QStringLiteral("Export Energy Estimation Report"),
                                 QStringLiteral("E-mail Energy Estimation Report")}));
    // A hidden or absent list leaves `format` empty and `formats` at 0, so these checks also prove
    // that the list was showing.
    QVERIFY(format.contains(QStringLiteral("PDF")));
    QVERIFY(formats > 1);
    QCOMPARE(carbon, QStringLiteral("Include Carbon Footprint"));
  }

  void graphTypeButtonOpensThePicker() {
    Program program;
    QStringList seen;
    InWizard(
        program,
        [](QWidget* w) {
          w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(3);
          // The picker opens over the wizard and is rejected by its own answer; after that
          // `onWizard` returns and InWizard closes the wizard.
          w->findChild<QPushButton*>(QStringLiteral("BitBtn9"))->click();
        },
        {{QStringLiteral("TGRSELView"),
          [](QWidget* w) { QTimer::singleShot(0, w, [w] { qobject_cast<QDialog*>(w)->reject(); }); }}},
        seen);
    // TFANFORMView appears once, although it is the active modal window again after the picker
    // closes.
    QCOMPARE(seen, (QStringList{QStringLiteral("TAPPSEL2View"), QStringLiteral("TGuideItView"),
                                QStringLiteral("TFANFORMView"), QStringLiteral("TGRSELView")}));
  }

  void everyToolsAndHelpWindowOpens_data() {
    // Column names and types must match the QFETCH lines of the test, which runs once for each
    // row.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("view");
    QTest::newRow("about") << QStringLiteral("btnAboutUs") << QStringLiteral("TAboutBoxView");
    // The formula windows are keyed by caption, so the two rows can tell English from metric
    // units; the other rows use the class name.
    QTest::newRow("English formulas") << QStringLiteral("Formulas")
                                      << QStringLiteral("Useful Formulas (English Units)");
    QTest::newRow("metric formulas") << QStringLiteral("formulas2") << QStringLiteral("Useful Formulas (Metric Units)");
    QTest::newRow("program setup") << QStringLiteral("PropertiesLargeButton1") << QStringLiteral("TMULTIPView");
  }

  void everyToolsAndHelpWindowOpens() {
    QFETCH(QString, action);
    QFETCH(QString, view);
    Program program;
    ModalDriver driver(
        {{view, [](QWidget* w) { QTimer::singleShot(0, w, [w] { qobject_cast<QDialog*>(w)->reject(); }); }}});
    program.views.MainWindow().findChild<QAction*>(action)->trigger();
    // One entry exactly: a second window opened along the way would lengthen the list and fail the
    // row.
    QCOMPARE(driver.seen, QStringList{view});
  }
};

// The moc include is needed because the Q_OBJECT class is declared in a source file, not in a
// header.
QTEST_MAIN(ProgramViewsTest)
#include "ProgramViewsTest.moc"
