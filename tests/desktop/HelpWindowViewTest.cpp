// The help window is a window of its own: never modal, kept above the window that asked for it
// and usable beside it while that window is modal, and brought back where it was when asked again.
#include <QDialog>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include "desktop/platform/HelpWindow.h"
#include "desktop/platform/WidgetHelp.h"

using namespace fvx;

namespace {

void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class HelpWindowViewTest : public QObject {
  Q_OBJECT

 private slots:
  void helpOverAModalWindowStaysAboveItAndTakesInput() {
    WidgetHelp help;
    QWidget main;
    ShowActive(main);
    QDialog wizard(&main);
    wizard.setModal(true);
    ShowActive(wizard);

    help.ShowTopic("STEP1");
    HelpWindow* window = help.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), &wizard);
    QCOMPARE(window->parentWidget(), &wizard);
    QCOMPARE(window->windowHandle()->transientParent(), wizard.windowHandle());
    // A tool window of the wizard: the window manager keeps it above the wizard while it is used.
    QCOMPARE(window->windowType(), Qt::Tool);
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // A click reaches it although the wizard is modal, and Contents keeps it where it is.
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("HelpContents")), Qt::LeftButton);
    QCOMPARE(window->CurrentPage(), HelpWindow::PageOf(QStringLiteral("HLP_CONTENTS")));
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), &wizard);

    // A click on the wizard leaves it up, above the wizard, until it is closed.
    wizard.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowType(), Qt::Tool);
    QCOMPARE(window->windowHandle()->transientParent(), wizard.windowHandle());
  }

  void askedAgainTheSameWindowComesBackWhereItWas() {
    WidgetHelp help;
    QWidget main;
    ShowActive(main);
    help.ShowTopic("STEP1");
    HelpWindow* window = help.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint moved = window->pos() + QPoint(15, 25);
    window->windowHandle()->setFramePosition(moved);
    QTRY_COMPARE(window->pos(), moved);
    window->close();

    // Now asked from a modal window: it moves above that one, keeping its place.
    QDialog wizard(&main);
    wizard.setModal(true);
    ShowActive(wizard);
    help.ShowTopic("STEP2");
    QCOMPARE(help.Window(), window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->parentWidget(), &wizard);
    QCOMPARE(window->pos(), moved);
    QCOMPARE(window->CurrentPage(), HelpWindow::PageOf(QStringLiteral("STEP2")));
  }

  // The window that owned it may go first; the help then goes with it and comes back new.
  void theHelpOutlivesNoOwner() {
    WidgetHelp help;
    {
      QDialog wizard;
      ShowActive(wizard);
      help.ShowTopic("STEP1");
      QCOMPARE(help.Window()->parentWidget(), &wizard);
    }
    QCOMPARE(help.Window(), nullptr);
    help.ShowTopic("STEP4");
    QVERIFY(help.Window() != nullptr);
    QCOMPARE(help.Window()->CurrentPage(), HelpWindow::PageOf(QStringLiteral("STEP4")));
  }
};

QTEST_MAIN(HelpWindowViewTest)
#include "HelpWindowViewTest.moc"
