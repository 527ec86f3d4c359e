// The program's boxes and file dialogs over Qt: a box leaves room for its whole caption, a file
// dialog never starts in the folder the program was started from, and the program's style keeps
// its tool button look to the main toolbar, so the file dialogs' own buttons show their pictures.
#include <QAction>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <map>

#include "desktop/platform/WidgetDialogs.h"
#include "desktop/shell/ShellStyle.h"

using namespace fvx;

namespace {

// Runs `act` on the modal window as soon as it is shown.
template <typename Window>
void WhenShown(std::function<void(Window&)> act) {
  QTimer::singleShot(0, [act] {
    QTRY_VERIFY(qobject_cast<Window*>(QApplication::activeModalWidget()));
    act(*qobject_cast<Window*>(QApplication::activeModalWidget()));
  });
}

std::map<QString, QSize> ToolButtonSizes(QWidget& window) {
  std::map<QString, QSize> sizes;
  for (QToolButton* button : window.findChildren<QToolButton*>()) {
    if (!button->objectName().isEmpty()) sizes[button->objectName()] = button->sizeHint();
  }
  return sizes;
}

QSize ToolBarButtonSize(const QString& barName) {
  QToolBar bar;
  bar.setObjectName(barName);
  QAction action(QStringLiteral("Open"), &bar);
  bar.addAction(&action);
  bar.ensurePolished();
  QWidget* button = bar.widgetForAction(&action);
  button->ensurePolished();
  return button->sizeHint();
}

}  // namespace

class WidgetDialogsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void aBoxLeavesRoomForItsWholeCaption_data() {
    QTest::addColumn<QString>("title");  // empty: the program's title
    QTest::newRow("the program's title") << QString();
    QTest::newRow("a title of its own") << QStringLiteral("Brennivaldatronics Ferravix Energy Estimation");
  }

  void aBoxLeavesRoomForItsWholeCaption() {
    QFETCH(QString, title);
    WidgetDialogs dialogs("Brennivaldatronics Ferravix");
    int width = 0;
    QString shownTitle;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      width = box.width();
      shownTitle = box.windowTitle();
      box.accept();
    });
    dialogs.Message(MessageKind::Information, "Saved.", MessageButtons::Ok, title.toStdString());
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The caption, and the icon and three buttons of the title bar beside it.
    QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(shownTitle) + 100, qPrintable(QString::number(width)));
  }

  void aFileDialogStartsInTheRequestedFolderElseAtHome_data() {
    QTest::addColumn<bool>("withFolder");
    QTest::newRow("a folder asked for") << true;
    QTest::newRow("no folder: home, not the working folder") << false;
  }

  void aFileDialogStartsInTheRequestedFolderElseAtHome() {
    QFETCH(bool, withFolder);
    QTemporaryDir working, asked;
    QVERIFY(QDir::setCurrent(working.path()));
    FileDialogRequest request;
    request.fileName = "plant.BFV";
    if (withFolder) request.initialDir = asked.path().toStdString();
    QString started;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      started = dialog.directory().absolutePath();
      dialog.reject();
    });
    WidgetDialogs("Brennivaldatronics Ferravix").SaveFile(request);
    QCOMPARE(started, withFolder ? QDir(asked.path()).absolutePath() : QDir::homePath());
  }

  void theToolButtonLookStaysOnTheMainToolbar() {
    QFileDialog before;
    before.setOption(QFileDialog::DontUseNativeDialog);
    const std::map<QString, QSize> plain = ToolButtonSizes(before);
    const QSize plainBar = ToolBarButtonSize(QStringLiteral("BarManagerBar1"));
    QVERIFY(plain.count(QStringLiteral("backButton")) == 1);

    ApplyShellStyle(*qApp);
    QFileDialog after;
    after.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(ToolButtonSizes(after), plain);
    QVERIFY(ToolBarButtonSize(QStringLiteral("BarManagerBar1")).width() > plainBar.width());
  }
};

QTEST_MAIN(WidgetDialogsViewTest)
#include "WidgetDialogsViewTest.moc"
