// The small windows of the shell through their widgets: the save prompt's answers and close box,
// Esc in the selection and the guide, the welcome panels, the link label, the help pages, the
// file filters and the handler of unhandled errors.
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

#include <initializer_list>
#include <stdexcept>

#include "FindWidget.h"
#include "core/setup/TMULTIPTexts.h"
#include "core/shell/TAPPSEL2.h"
#include "core/shell/TForm1Texts.h"
#include "core/shell/TGuideIt.h"
#include "core/shell/TSaveDialogMsg.h"
#include "core/shell/TWelc.h"
#include "core/state/ProjectState.h"
#include "desktop/platform/FileDialogFilter.h"
#include "desktop/platform/HelpWindow.h"
#include "desktop/platform/WidgetWindows.h"
#include "desktop/shell/GuardedApplication.h"
#include "desktop/shell/ShellResources.h"
#include "desktop/shell/TAPPSEL2View.h"
#include "desktop/shell/TGuideItView.h"
#include "desktop/shell/TLink.h"
#include "desktop/shell/TSaveDialogMsgView.h"
#include "desktop/shell/TWelcView.h"
#include "support/FakePlatform.h"

using namespace fvx;

namespace {

// Runs `act` on the modal window as soon as it is shown.
void WhenShown(std::function<void()> act) {
  // Call this before the call that opens the window, because exec blocks until the window closes.
  // The zero timer waits in the queue and fires inside the dialog's own event loop, where
  // QTRY_VERIFY keeps polling until a modal window is active. The action is captured by value
  // since this function has returned by then. It runs once, so every showing needs its own call.
  QTimer::singleShot(0, [act] {
    QTRY_VERIFY(QApplication::activeModalWidget());
    act();
  });
}

// Sends the key to whichever modal window is active, so it has to run through WhenShown.
void PressEscape() { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); }

}  // namespace

class ShellDialogsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitShellResources(); }

  void savePromptAnswersAndItsCloseBoxIsCancel_data() {
    QTest::addColumn<QString>("button");  // empty: the window's close box
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << QStringLiteral("YesButton") << int(SaveYes);
    QTest::newRow("no") << QStringLiteral("NoButton") << int(SaveNo);
    QTest::newRow("cancel") << QStringLiteral("CancelButton") << int(SaveCancel);
    QTest::newRow("close box") << QString() << int(SaveCancel);
  }

  void savePromptAnswersAndItsCloseBoxIsCancel() {
    QFETCH(QString, button);
    QFETCH(int, answer);
    test::FakeDialogs dialogs;
    WidgetWindows windows(dialogs);
    TSaveDialogMsg model(windows, ProjectState().ProgramTitle);
    TSaveDialogMsgView view(model);
    // The factory hands out the address of a view on the stack, which lets the test read the label
    // after the prompt has closed.
    windows.Register(WindowId::TSaveDialogMsg, [&view] { return &view; });
    // The model starts with the answer Yes, so the cancel and close box rows pass only if the
    // prompt really replaces an earlier choice.
    model.SaveChoice = SaveYes;
    WhenShown([&] {
      QCOMPARE(view.size(), QSize(464, 111));
      QCOMPARE(view.windowTitle(), QStringLiteral("Brennivaldatronics Ferravix"));
      if (button.isEmpty()) {
        view.close();
      } else {
        view.findChild<QPushButton*>(button)->click();
      }
    });
    QCOMPARE(model.ShowSaveDialog("Save active project?"), answer);
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("Message1"))->text(), QStringLiteral("Save active project?"));
  }

  // The prompt names the user's project, markup and all, on a second line that fits the window.
  void savePromptShowsTheProjectItNames() {
    test::FakeDialogs dialogs;
    WidgetWindows windows(dialogs);
    TSaveDialogMsg model(windows, ProjectState().ProgramTitle);
    TSaveDialogMsgView view(model);
    windows.Register(WindowId::TSaveDialogMsg, [&view] { return &view; });
    // The tags must appear as typed: with the label in plain text mode "<b>Pump</b>" is shown
    // literally and not as a bold word.
    const QString text = QStringLiteral("Save active project?\n<b>Pump</b> station (plant.BFV)");
    int needed = 0, has = 0;
    WhenShown([&] {
      auto* message = view.findChild<QLabel*>(QStringLiteral("Message1"));
      // heightForWidth gives the height the wrapped text needs at the label's present width. Both
      // heights are taken while the window is laid out on screen but compared after it has closed,
      // so that view.close() is reached whatever they are.
      needed = message->heightForWidth(message->width());
      has = message->height();
      view.close();
    });
    model.ShowSaveDialog(text.toStdString());
    auto* message = view.findChild<QLabel*>(QStringLiteral("Message1"));
    QCOMPARE(message->text(), text);
    QCOMPARE(message->textFormat(), Qt::PlainText);
    QVERIFY2(needed <= has, qPrintable(QStringLiteral("needs %1 px, has %2").arg(needed).arg(has)));
  }

  void escapeInTheSelectionStartsNothing() {
    TAPPSEL2 model;
    TAPPSEL2View view(model);
    WhenShown(PressEscape);
    QCOMPARE(view.exec(), int(ModalResult::Cancel));
    // Esc must both end the dialog with Cancel and leave no application chosen.
    QCOMPARE(model.Choice, ApplicationChoice::None);

    WhenShown([&] { FindWidget<QPushButton>(view, QStringLiteral("SpeedButton2"))->click(); });
    view.exec();
    QCOMPARE(model.Choice, ApplicationChoice::Pump);
    // The model still holds Pump from the showing before, so None afterwards proves that the
    // choice is cleared on each showing and not only in a new model.
    WhenShown(PressEscape);
    view.exec();
    QCOMPARE(model.Choice, ApplicationChoice::None);  // each showing starts afresh
  }

  void eachApplicationButtonShowsItsOwnPicture() {
    TAPPSEL2 model;
    TAPPSEL2View view(model);
    // Renders the icon of a button at 40 x 40, so that the two pictures can be compared pixel by
    // pixel.
    const auto picture = [&view](const char* name) {
      return FindWidget<QPushButton>(view, QString::fromLatin1(name))->icon().pixmap(QSize(40, 40)).toImage();
    };
    const QImage fan = picture("SpeedButton1");
    const QImage pump = picture("SpeedButton2");
    QVERIFY(!fan.isNull() && !pump.isNull());
    // An image can be non-null and still fully transparent, so one pixel near the top centre is
    // checked for any opacity.
    QVERIFY2(pump.pixelColor(20, 3).alpha() > 0, "the pump picture is drawn, not blank");
    QVERIFY(fan != pump);
  }

  void escapeInTheGuideGoesBackAndAStepLineAccepts() {
    TGuideIt model;
    TGuideItView view(model);
    QCOMPARE(view.size(), QSize(625, 369));
    // Esc ends the guide with Cancel and leaves GuideAccepted false; a click on a step line ends
    // the second showing with Ok and sets it.
    WhenShown(PressEscape);
    QCOMPARE(view.exec(), int(ModalResult::Cancel));
    QVERIFY(!model.GuideAccepted);

    WhenShown([&] { FindWidget<QPushButton>(view, QStringLiteral("Step4"))->click(); });
    QCOMPARE(view.exec(), int(ModalResult::Ok));
    QVERIFY(model.GuideAccepted);
    QCOMPARE(FindWidget<QPushButton>(view, QStringLiteral("Step4"))->cursor().shape(), Qt::PointingHandCursor);
  }

  void welcomeShowsTheIntroductionOnceAndStoresTheBox() {
    test::FakePlatform fake;
    ProjectState state;
    TWelc model(state, fake.registry);
    TWelcView view(model);
    WhenShown([&] {
      // isVisible() is true only while the window itself is shown, so the panels are checked
      // inside the action. BitBtn5 brings up Panel5, and the navigation button then closes the
      // window with the answer OpenProject.
      QVERIFY(view.findChild<QWidget*>(QStringLiteral("Panel4"))->isVisible());
      QVERIFY(!view.findChild<QWidget*>(QStringLiteral("Panel5"))->isVisible());
      FindWidget<QPushButton>(view, QStringLiteral("BitBtn5"))->click();
      QVERIFY(view.findChild<QWidget*>(QStringLiteral("Panel5"))->isVisible());
      view.findChild<QCheckBox*>(QStringLiteral("WelcBox"))->setChecked(false);
      FindWidget<QPushButton>(view, QStringLiteral("Open_Quote_Navigation"))->click();
    });
    view.exec();
    QCOMPARE(model.WelcomeChoice, WelcomeAnswer::OpenProject);
    const std::string key = "SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\";
    // The fallback "missing" keeps a value that was never written apart from a stored "0".
    QCOMPARE(fake.registry.ReadValue(key + "PRG", "RS").value_or("missing"), std::string("0"));
    QCOMPARE(fake.registry.ReadValue(key + "PROGRAM", "L6").value_or("missing"), std::string("0"));
    QCOMPARE(view.size(), QSize(570, 440));
  }

  void linkRestoresItsColourAndCursorOnLeave_data() {
    QTest::addColumn<QColor>("hover");
    QTest::addColumn<bool>("ownCursor");
    QTest::newRow("red hover") << QColor(Qt::red) << false;
    // With a blue hover on a blue link the colour never changes, so restoring the link must not
    // depend on seeing a colour change.
    QTest::newRow("hover equals the colour") << QColor(Qt::blue) << false;
    QTest::newRow("label with its own cursor") << QColor(Qt::red) << true;
  }

  void linkRestoresItsColourAndCursorOnLeave() {
    QFETCH(QColor, hover);
    QFETCH(bool, ownCursor);
    QWidget parent;
    // A widget without a cursor of its own shows its parent's. The unusual I-beam on the parent
    // therefore tells a cursor that was removed on leave from one that was set to the ordinary
    // arrow.
    parent.setCursor(Qt::IBeamCursor);
    TLink link(nullptr, &parent);
    if (ownCursor) link.setCursor(Qt::CrossCursor);
    link.HoverColor = hover;
    const QColor before = link.FontColor();
    QCOMPARE(before, QColor(Qt::blue));
    QVERIFY(link.font().underline());
    // The enter and leave events are sent directly, so the result does not depend on where the
    // real mouse pointer is.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&link, &enter);
    QCOMPARE(link.FontColor(), hover);
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    QCOMPARE(link.FontColor(), before);
    // Qt sets WA_SetCursor when a widget is given its own cursor and clears it on unsetCursor. The
    // link must end as it began: with the cross it had, or with none and the parent's I-beam
    // showing through.
    QCOMPARE(link.testAttribute(Qt::WA_SetCursor), ownCursor);
    QCOMPARE(link.cursor().shape(), ownCursor ? Qt::CrossCursor : Qt::IBeamCursor);
  }

  void linkOpensItsTargetOrRunsItsClickEvent() {
    test::FakeShell shell;
    TLink link(&shell);
    int clicks = 0;
    connect(&link, &TLink::clicked, [&clicks] { ++clicks; });
    // With no URL the link only emits clicked and opens nothing.
    link.Click();
    QCOMPARE(clicks, 1);
    QVERIFY(shell.openedUrls.empty());

    // The fake shell knows just this one program, so the target calc.exe has to be turned into
    // mate-calc. The click works although the link is hidden, and clicked is not emitted again, so
    // the count stays at 1.
    shell.existingPrograms = {"mate-calc"};
    link.URL = QStringLiteral("calc.exe");
    link.setVisible(false);
    link.Click();
    QCOMPARE(clicks, 1);
    QCOMPARE(shell.startedPrograms.size(), size_t(1));
    QCOMPARE(shell.startedPrograms[0].first, std::string("mate-calc"));
  }

  void everyHelpTopicHasItsPage_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    for (const char* topic : {"HLP_CONTENTS", "STEP1", "STEP2", "STEP4", "STEP5", "STEP6", "FORMULAS"}) {
      QTest::newRow(topic) << QString::fromLatin1(topic) << QString::fromLatin1(topic);
    }
    // A topic without a page of its own falls back to the contents page.
    QTest::newRow("unknown topic shows the contents") << QStringLiteral("STEP9") << QStringLiteral("HLP_CONTENTS");
  }

  void everyHelpTopicHasItsPage() {
    QFETCH(QString, topic);
    QFETCH(QString, page);
    HelpWindow help;
    help.ShowTopic(topic);
    QCOMPARE(help.CurrentPage(), HelpWindow::PageOf(page));
    auto* browser = help.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    // The length check catches a page that is found by name but loads empty or nearly so.
    QVERIFY(browser->toPlainText().size() > 300);
    QVERIFY(help.isVisible());
  }

  // A help page that sends the user to "Menu > Item" names an item the program really has.
  void helpPagesNameRealMenuItemsAndSetupPages() {
    // Strips the ampersands that mark keyboard shortcuts in menu texts, since the help pages write
    // the names without them: "&Open" would become "Open".
    const auto items = [](const TextTable& table, std::initializer_list<const char*> keys) {
      QStringList texts;
      for (const char* key : keys) texts << QString::fromStdString(table.Text(key)).remove(QLatin1Char('&'));
      return texts;
    };
    namespace m = form1_text;
    namespace s = tmultip_text;
    const std::map<QString, QStringList> menus{
        {QStringLiteral("File"), items(TForm1Texts(), {m::NewProject, m::OpenProject, m::SaveProject, m::SaveAs,
                                                       m::CloseProject, m::ProgramSetup, m::ActiveProject, m::Recent[0],
                                                       m::Recent[1], m::Recent[2], m::Recent[3], m::Exit})},
        {QStringLiteral("Energy Estimation"), items(TForm1Texts(), {m::FanApplication, m::PumpApplication})},
        {QStringLiteral("Tools"), items(TForm1Texts(), {m::Calculator, m::FormulasEnglish, m::FormulasMetric})},
        {QStringLiteral("Help"), items(TForm1Texts(), {m::HelpContents, m::VisitWeb, m::About})},
        {QStringLiteral("Program Setup"),
         items(TMULTIPTexts(), {s::PagePreferences, s::PageEfficiency, s::PageCustomEfficiency, s::PageCarbonFootprint,
                                s::PageReportLayout})},
    };
    // Matches the raw HTML, where the sign is still written as an entity. "<b>Tools &gt;
    // Calculator</b>" captures "Tools" and "Calculator", and the second is then looked up in the
    // list of the first. Excluding "<" keeps a match within one bold run.
    const QRegularExpression path(QStringLiteral("<b>([^<]+?) &gt; ([^<]+)</b>"));
    int named = 0;
    for (const QString& name : QDir(QStringLiteral(":/help")).entryList()) {
      QFile page(QStringLiteral(":/help/") + name);
      QVERIFY(page.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(page.readAll());
      for (const QRegularExpressionMatch& match : path.globalMatch(html)) {
        // File name and matched text go into the failure message, so a wrong path can be found in
        // its page.
        const QString where = name + QStringLiteral(": ") + match.captured(0);
        const auto menu = menus.find(match.captured(1));
        QVERIFY2(menu != menus.end(), qPrintable(where));
        QVERIFY2(menu->second.contains(match.captured(2)), qPrintable(where));
        ++named;
      }
    }
    // Guards against a pass with nothing checked: if the pages' markup changed and the pattern
    // stopped matching, the loop would succeed without looking at a single name.
    QVERIFY(named > 5);
  }

  void fileFiltersMatchTheExtensionInAnyCase_data() {
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("qt");
    // The pattern in the caption is replaced, not repeated, and each extension is followed by its
    // other case: *.BFV gives "*.BFV *.bfv", *.png gives "*.png *.PNG". Filters are joined with
    // ";;", and *.* becomes *, which also matches names without a dot.
    QTest::newRow("project files") << QStringLiteral("Brennivaldatronics Ferravix Files (*.BFV)|*.BFV")
                                   << QStringLiteral("Brennivaldatronics Ferravix Files (*.BFV *.bfv)");
    QTest::newRow("two filters") << QStringLiteral("Pictures|*.png;*.JPG|All files (*.*)|*.*")
                                 << QStringLiteral("Pictures (*.png *.PNG *.JPG *.jpg);;All files (*)");
  }

  void fileFiltersMatchTheExtensionInAnyCase() {
    QFETCH(QString, windows);
    QFETCH(QString, qt);
    QCOMPARE(QtFileFilter(windows.toStdString()), qt);
  }

  void missingWindowIsToldNotSilentlySkipped() {
    test::FakeDialogs dialogs;
    WidgetWindows windows(dialogs);
    // No factory was registered for this window, so the call must answer Cancel and show one
    // message.
    QCOMPARE(windows.ShowModal(WindowId::TEMAILREPORT), ModalResult::Cancel);
    QCOMPARE(dialogs.messages.size(), size_t(1));
  }

  void unhandledErrorReachesTheInstalledHandler() {
    std::string reported;
    GuardedApplication::InstallErrorHandler([&reported](const std::string& message) { reported = message; });
    QObject target;
    connect(&target, &QObject::objectNameChanged, [] { throw std::runtime_error("disk on fire"); });
    // The name change makes the slot throw while the event loop delivers the timer, not in a
    // direct call from the test, which the exception would leave. QTRY_COMPARE then runs the loop
    // until the handler has stored the message.
    QTimer::singleShot(0, &target, [&target] { target.setObjectName(QStringLiteral("boom")); });
    QTRY_COMPARE(reported, std::string("disk on fire"));
  }
};

// Written out because QTEST_MAIN would create a plain QApplication, and the error handler test
// needs the guarded one. The application must exist before any widget is made.
int main(int argc, char** argv) {
  GuardedApplication application(argc, argv);
  ShellDialogsViewTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ShellDialogsViewTest.moc"
