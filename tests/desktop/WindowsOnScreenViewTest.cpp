// Every window as it opens on the screen the test runs on (the suite runs it on the default
// screen, on 1280 x 1024 at 200 % and on 1024 x 768 and 1920 x 1080 at 150 %): it starts at its
// first field, fits the screen with every control reachable, opens at its designed size where
// that fits, keeps the wizard's tabs in view, and opens again where it was.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include "ProgramWindows.h"
#include "core/settings/TReg.h"
#include "desktop/forms/ScreenFit.h"
#include "desktop/shell/ShellResources.h"
#include "desktop/shell/ShellStyle.h"
#include "desktop/shell/TForm1View.h"

using namespace fvx;

namespace {

// The window's outer rectangle: the frame when the platform knows it, else the assumed one.
QRect Outer(const QWidget& window) {
  const QMargins frame = window.windowHandle() && !window.windowHandle()->frameMargins().isNull()
                             ? window.windowHandle()->frameMargins()
                             : AssumedFrame;
  return window.geometry() + frame;
}

void Show(QWidget& window) {
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
}

QString FocusedName(const QWidget& window) {
  const QWidget* focused = window.focusWidget();
  return focused ? focused->objectName() : QStringLiteral("<none>");
}

}  // namespace

class WindowsOnScreenViewTest : public QObject {
  Q_OBJECT

 private:
  static void EveryWindow() {
    QTest::addColumn<QString>("window");
    for (const auto& [name, size] : test::ProgramWindows::DesignedSizes()) QTest::newRow(qPrintable(name)) << name;
  }

 private slots:
  void initTestCase() {
    InitShellResources();
    ApplyShellStyle(*qApp);
  }

  void opensAtItsFirstField_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused");  // "<default>": the window's default button
    QTest::newRow("wizard: the project name") << "TFANFORM"
                                              << "PROJECTNAME";
    QTest::newRow("setup: its first check box") << "TMULTIP"
                                                << "L1";
    QTest::newRow("formulas: the first field") << "TFM"
                                               << "F1";
    QTest::newRow("metric formulas: the first field") << "TFM2"
                                                      << "F1";
    QTest::newRow("e-mail: the address") << "TEMAILREPORT"
                                         << "Addr";
    QTest::newRow("welcome at the first start: Continue") << "TWelc"
                                                          << "BitBtn5";
    QTest::newRow("application: fan") << "TAPPSEL2"
                                      << "SpeedButton1";
    QTest::newRow("logo: OK") << "TCLG"
                              << "SpeedButton1";
    QTest::newRow("graph type: the first picture") << "TGRSEL"
                                                   << "Image1";
    QTest::newRow("measured duty: Browse") << "MeasuredDutyImport"
                                           << "Browse";
    QTest::newRow("guide: its default button") << "TGuideIt"
                                               << "<default>";
    QTest::newRow("about: its default button") << "TAboutBox"
                                               << "<default>";
    QTest::newRow("overview: its default button") << "TCALCREP"
                                                  << "<default>";
  }

  void opensAtItsFirstField() {
    QFETCH(QString, window);
    QFETCH(QString, focused);
    test::ProgramWindows program;
    auto view = program.Make(window);
    Show(*view);
    if (focused == QLatin1String("<default>")) {
      auto* focusedButton = qobject_cast<QPushButton*>(view->focusWidget());
      QVERIFY2(focusedButton && focusedButton->isDefault(), qPrintable(FocusedName(*view)));
    } else {
      QCOMPARE(FocusedName(*view), focused);
    }
  }

  void theWelcomeChoicesStartAtTheFirstChoice() {
    test::ProgramWindows program;
    TReg(program.fake.registry).WriteBool("PRG", "RS", false);  // not the first start
    auto view = program.Make(QStringLiteral("TWelc"));
    Show(*view);
    QCOMPARE(FocusedName(*view), QStringLiteral("NewQuote_Navigation"));
  }

  void eachWizardPageStartsAtItsFirstField() {
    test::ProgramWindows program;
    auto view = program.Make(QStringLiteral("TFANFORM"));
    Show(*view);
    auto* tabs = view->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // The first page is left by its Continue button, the others by their tabs.
    view->findChild<QPushButton*>(QStringLiteral("ContinueStep1"))->click();
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(FocusedName(*view), QStringLiteral("A101"));
    const char* const firsts[] = {"PROJECTNAME", "A101", "LINE1", "SelectionGraphType", "ExportSelection"};
    for (int page : {2, 3, 4, 0}) {
      tabs->setCurrentIndex(page);
      QCOMPARE(tabs->currentIndex(), page);
      QCOMPARE(FocusedName(*view), QString::fromLatin1(firsts[page]));
    }
    // Shown again, it starts at the first field of the page it shows, whatever had the focus.
    tabs->setCurrentIndex(3);
    view->findChild<QPushButton*>(QStringLiteral("ContinueStep5"))->setFocus();
    view->hide();
    Show(*view);
    QCOMPARE(FocusedName(*view), QString::fromLatin1(firsts[tabs->currentIndex()]));
  }

  void fitsTheScreenWithEveryControlReachable_data() { EveryWindow(); }

  void fitsTheScreenWithEveryControlReachable() {
    QFETCH(QString, window);
    test::ProgramWindows program;
    auto view = program.Make(window);
    Show(*view);
    const QRect available = view->screen()->availableGeometry();
    QVERIFY2(
        available.contains(Outer(*view)),
        qPrintable(
            QStringLiteral("%1x%2 at %3,%4").arg(view->width()).arg(view->height()).arg(view->x()).arg(view->y())));
    const QSize designed = test::ProgramWindows::DesignedSizes().at(window);
    if (!designed.isEmpty() && designed.width() + AssumedFrame.left() + AssumedFrame.right() <= available.width() &&
        designed.height() + AssumedFrame.top() + AssumedFrame.bottom() <= available.height()) {
      QCOMPARE(view->size(), designed);
    }
    // What the window cannot show at once, its scroll bars reach.
    auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("ScreenFitScroll"));
    QVERIFY(scroll);
    const QWidget* content = scroll->widget();
    QVERIFY(scroll->horizontalScrollBar()->maximum() >= content->width() - scroll->viewport()->width());
    QVERIFY(scroll->verticalScrollBar()->maximum() >= content->height() - scroll->viewport()->height());
    for (const QAbstractButton* button : content->findChildren<QAbstractButton*>()) {
      if (!button->isVisibleTo(content)) continue;
      const QRect place(button->mapTo(content, QPoint(0, 0)), button->size());
      QVERIFY2(content->rect().contains(place), qPrintable(button->objectName()));
    }
  }

  // On a screen too small for the wizard, a page the user arrives at shows its first field.
  void theFocusedControlIsScrolledIntoView() {
    test::ProgramWindows program;
    auto view = program.Make(QStringLiteral("TFANFORM"));
    Show(*view);
    auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("ScreenFitScroll"));
    if (scroll->verticalScrollBar()->maximum() == 0) QSKIP("the screen has room for the whole wizard");
    QPushButton* next = view->findChild<QPushButton*>(QStringLiteral("ContinueStep1"));
    next->setFocus();
    QVERIFY(scroll->verticalScrollBar()->value() > 0);
    next->click();
    const QWidget* first = view->focusWidget();
    QCOMPARE(first->objectName(), QStringLiteral("A101"));
    const QRect shown(first->mapTo(scroll->viewport(), QPoint(0, 0)), first->size());
    QVERIFY(scroll->viewport()->rect().contains(shown));
  }

  // However far down a page's first field lies, the tabs stay in view to go on with.
  void theWizardsTabsStayInViewOnEveryPage() {
    test::ProgramWindows program;
    auto view = program.Make(QStringLiteral("TFANFORM"));
    Show(*view);
    auto* tabs = view->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("ScreenFitScroll"));
    const QWidget* bar = tabs->tabBar();
    for (int page : {1, 2, 3, 4, 0}) {
      tabs->setCurrentIndex(page);
      QCoreApplication::processEvents();
      const QRect shown(bar->mapTo(scroll->viewport(), QPoint(0, 0)), bar->size());
      QVERIFY2(scroll->viewport()->rect().contains(shown),
               qPrintable(QStringLiteral("page %1: tabs at %2,%3").arg(page).arg(shown.left()).arg(shown.top())));
      // A field wider than half the window shows its beginning.
      const QWidget* first = view->focusWidget();
      const QRect field(first->mapTo(scroll->viewport(), QPoint(0, 0)),
                        first->size().boundedTo(scroll->viewport()->size() / 2));
      QVERIFY2(scroll->viewport()->rect().contains(field), qPrintable(first->objectName()));
    }
  }

  void theMainWindowFitsTheScreen() {
    test::ProgramWindows program;
    TForm1View main(program.models.form1, program.fake.shell);
    Show(main);
    const QRect available = main.screen()->availableGeometry();
    QVERIFY(available.contains(Outer(main)));
    if (available.width() >= 1000 + 8 && available.height() >= 700 + 34) QCOMPARE(main.size(), QSize(1000, 700));
  }

  // Moved by the user through the window manager, then closed and shown again.
  void aDialogShownAgainOpensWhereItWas_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("about box") << "TAboutBox";
    QTest::newRow("save prompt") << "TSaveDialogMsg";
  }

  void aDialogShownAgainOpensWhereItWas() {
    QFETCH(QString, window);
    test::ProgramWindows program;
    auto view = program.Make(window);
    Show(*view);
    const QPoint moved = view->screen()->availableGeometry().topLeft() + QPoint(10, 20);
    view->windowHandle()->setFramePosition(moved);
    QTRY_COMPARE(view->pos(), moved);
    for (int showing = 0; showing < 3; ++showing) {
      view->hide();
      Show(*view);
      QCOMPARE(view->pos(), moved);
    }
  }
};

QTEST_MAIN(WindowsOnScreenViewTest)
#include "WindowsOnScreenViewTest.moc"
