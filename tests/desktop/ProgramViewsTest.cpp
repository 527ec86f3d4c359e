// The whole desktop program over the program's models: each project command reaches the window
// it names through the real views, as a user clicking through would.
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <map>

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
  explicit ModalDriver(std::map<QString, Answer> answers) : answers_(std::move(answers)) {
    startTimer(10);
  }
  QStringList seen;

 protected:
  void timerEvent(QTimerEvent*) override {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == last_) return;
    last_ = modal;
    // Views that share one class are told apart by their captions.
    const QString className = QString::fromLatin1(modal->metaObject()->className()).section(QStringLiteral("::"), -1);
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
};

void Click(QWidget* window, const char* button) {
  window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

}  // namespace

class ProgramViewsTest : public QObject {
  Q_OBJECT

 private:
  struct Program {
    DesktopPlatform desktop{"Brennivaldatronics Ferravix"};
    ImagePictureBox logo;
    ProgramModels models{desktop.platform, logo, {}};
    ReportFileOutput output;
    ReportStepModels report{models, output, [] { return 0; }};
    ProgramViews views{models, report, desktop.windows, desktop.shell, logo};
    QAction* Action(const char* name) {
      return views.MainWindow().findChild<QAction*>(QString::fromLatin1(name));
    }
  };

 private slots:
  void initTestCase() { InitShellResources(); }

  void newProjectLeadsThroughSelectionAndGuideToTheWizard() {
    Program program;
    bool wizardOnPage0 = false;
    ModalDriver driver({{QStringLiteral("TAPPSEL2View"), [](QWidget* w) { Click(w, "SpeedButton2"); }},
                        {QStringLiteral("TGuideItView"), [](QWidget* w) { Click(w, "NextButton"); }},
                        {QStringLiteral("TFANFORMView"), [&wizardOnPage0](QWidget* w) {
                           wizardOnPage0 = w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex() == 0;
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

  void everyToolsAndHelpWindowOpens_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("view");
    QTest::newRow("about") << QStringLiteral("btnAboutUs") << QStringLiteral("TAboutBoxView");
    QTest::newRow("English formulas") << QStringLiteral("Formulas") << QStringLiteral("Useful Formulas (English Units)");
    QTest::newRow("metric formulas") << QStringLiteral("formulas2") << QStringLiteral("Useful Formulas (Metric Units)");
    QTest::newRow("program setup") << QStringLiteral("PropertiesLargeButton1") << QStringLiteral("TMULTIPView");
  }

  void everyToolsAndHelpWindowOpens() {
    QFETCH(QString, action);
    QFETCH(QString, view);
    Program program;
    ModalDriver driver({{view, [](QWidget* w) { QTimer::singleShot(0, w, [w] { qobject_cast<QDialog*>(w)->reject(); }); }}});
    program.views.MainWindow().findChild<QAction*>(action)->trigger();
    QCOMPARE(driver.seen, QStringList{view});
  }
};

QTEST_MAIN(ProgramViewsTest)
#include "ProgramViewsTest.moc"
