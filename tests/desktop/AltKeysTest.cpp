// Every window of the program, each of its pages shown in turn: no two controls shown together
// answer the same Alt key, so each Alt key does one thing instead of only moving the focus.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include "WholeProgram.h"
#include "core/dutylog/MeasuredDutyImport.h"
#include "core/report/PreparedReport.h"
#include "core/shell/ProgramModels.h"
#include "core/shell/ReportStepModels.h"
#include "desktop/analysis/MeasuredDutyImportView.h"
#include "desktop/platform/DesktopPlatform.h"
#include "desktop/platform/HelpWindow.h"
#include "desktop/report/ReportPreviewDialog.h"
#include "desktop/setup/ImagePictureBox.h"
#include "desktop/shell/ProgramViews.h"
#include "desktop/shell/ShellResources.h"
#include "desktop/shell/TForm1View.h"
#include "render/ReportFileOutput.h"

using namespace fvx;

namespace {

// The text whose underlined letter a control answers, or nothing.
QString MnemonicText(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->buddy() ? label->text() : QString();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->isCheckable() ? group->title() : QString();
  return {};
}

// "Alt+C: &Continue, &Carbon Footprint Settings" for each Alt key two of the texts share.
QStringList SharedKeys(const QStringList& texts) {
  QMap<QString, QStringList> owners;
  for (const QString& text : texts) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) owners[key.toString()] << text;
  }
  QStringList shared;
  for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
    if (it.value().size() > 1) shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
  }
  return shared;
}

QStringList ActionTexts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions) texts << action->text();
  return texts;
}

// The shown controls of the window, its menu bar, and each of its menus on its own.
QStringList SharedAltKeys(QWidget* window) {
  QStringList texts;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->isVisible() && widget->window() == window) texts << MnemonicText(widget);
  }
  auto* main = qobject_cast<QMainWindow*>(window);
  if (main == nullptr) return SharedKeys(texts);
  texts << ActionTexts(main->menuBar()->actions());
  QStringList shared = SharedKeys(texts);
  for (const QAction* menu : main->menuBar()->actions()) shared << SharedKeys(ActionTexts(menu->menu()->actions()));
  return shared;
}

// Each page of each page control of `window` in turn, with the clashes found on it.
QStringList SharedAltKeysOnEveryPage(QWidget* window) {
  const QString name =
      window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName();
  QStringList found;
  const auto look = [&](const QString& where) {
    for (const QString& clash : SharedAltKeys(window)) found << name + where + QStringLiteral(" - ") + clash;
  };
  look(QString());
  for (QStackedWidget* pages : window->findChildren<QStackedWidget*>()) {
    for (int page = 0; page < pages->count(); ++page) {
      if (!pages->isVisible()) continue;
      if (auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget()))
        tabs->setCurrentIndex(page);
      else
        pages->setCurrentIndex(page);
      QCoreApplication::processEvents();
      look(QStringLiteral(" page %1").arg(page));
    }
  }
  return found;
}

}  // namespace

class AltKeysTest : public QObject {
  Q_OBJECT

  using Program = test::WholeProgram;

 private slots:
  void initTestCase() { InitShellResources(); }

  void noTwoShownControlsShareAnAltKey() {
    Program program;
    program.models.state.ApplicationCode = ApplicationCode::Fan;
    program.models.state.ProjectActive = true;
    QStringList shared = SharedAltKeysOnEveryPage(&program.views.MainWindow());
    const WindowId windows[] = {WindowId::TAboutBox,     WindowId::TMULTIP,  WindowId::TFANFORM,     WindowId::TCALCREP,
                                WindowId::TWelc,         WindowId::TCLG,     WindowId::TAPPSEL2,     WindowId::TFM,
                                WindowId::TGRSEL,        WindowId::TGuideIt, WindowId::TEMAILREPORT, WindowId::TFM2,
                                WindowId::TSaveDialogMsg};
    for (const WindowId window : windows) {
      bool walked = false;
      QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal != nullptr);
        shared << SharedAltKeysOnEveryPage(modal);
        // The welcome screen's second panel comes after its introduction.
        if (auto* next = modal->findChild<QAbstractButton*>(QStringLiteral("BitBtn5")); next && next->isVisible()) {
          next->click();
          shared << SharedAltKeysOnEveryPage(modal);
        }
        walked = true;
        modal->close();
      });
      program.desktop.windows.ShowModal(window);
      QVERIFY2(walked, "the window was shown");
    }
    HelpWindow help;
    help.show();
    shared << SharedAltKeysOnEveryPage(&help);
    ReportPreviewDialog preview{PreparedReport{}};
    preview.show();
    shared << SharedAltKeysOnEveryPage(&preview);
    // The System Data page makes the import dialog itself.
    MeasuredDutyImport dutyImport(program.models.fanform, program.models.state, program.desktop.platform.dialogs);
    MeasuredDutyImportView dutyView(dutyImport, program.models.state);
    dutyView.show();
    shared << SharedAltKeysOnEveryPage(&dutyView);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(AltKeysTest)
#include "AltKeysTest.moc"
