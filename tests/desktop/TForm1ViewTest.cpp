// The main window's widgets: menus in their groups, each item wired to its command, the recent
// entries, the status panels and the close refused by the save prompt.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "LabelLayout.h"
#include "core/shell/RecordingPeers.h"
#include "core/shell/TAPPSEL2.h"
#include "core/shell/TForm1.h"
#include "core/shell/TGuideIt.h"
#include "core/shell/TSaveDialogMsg.h"
#include "core/shell/TWelc.h"
#include "core/state/ProjectState.h"
#include "desktop/shell/ShellResources.h"
#include "desktop/shell/TForm1View.h"
#include "support/FakePlatform.h"

using namespace fvx;

// Builds the main window over fake platform services and drives it the way a user would: a
// triggered action runs through the view into the model, and the outcome is read from the fakes as
// windows shown, messages, help topics, started programs or files read. The tests create their own
// Window, so project state and recorded calls do not carry over between them. Values set directly
// on the state or the model reach the widgets through calls such as RefreshRecentMenu,
// UpdateStatusBar and Refresh. Answers of modal windows are scripted beforehand in onShow, because
// the command waits for them while it runs.
class TForm1ViewTest : public QObject {
  Q_OBJECT

 private:
  // Members are constructed in the order written and destroyed in reverse, and that order is part
  // of the wiring. The dialogs are built from the fake and the state, the model from the dialogs,
  // and the view from the model. Moving a member above something its initializer uses would pass
  // on an object that is not built yet.
  struct Window {
    test::FakePlatform fake;
    ProjectState state;
    test::RecordingPeers peers;
    TWelc welc{state, fake.registry};
    TAPPSEL2 appsel2;
    TGuideIt guideIt;
    TSaveDialogMsg saveDialogMsg{fake.windows, state.ProgramTitle};
    TForm1 model{state, fake.platform, peers, TForm1Dialogs{welc, appsel2, guideIt, saveDialogMsg}};
    TForm1View view{model, fake.shell};
    // The peers keep a pointer to this state, so a Window has to stay where it was built.
    Window() { peers.state = &state; }
    // Searches by object name, which is independent of the text on the menu. The names passed in
    // must match those the view gives its actions.
    QAction* Action(const char* name) { return view.findChild<QAction*>(QString::fromLatin1(name)); }
  };

  // Gives a list that QCOMPARE can take whole, so a failure reports the index where the two lists
  // differ.
  static QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
  }

  // The texts of a menu's items, "|" for a separator.
  static QStringList Items(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions()) items << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return items;
  }

 private slots:
  // Runs once, before the first test function, so the resources are in place when the first view
  // is built.
  void initTestCase() { InitShellResources(); }

  void menusHoldTheirItemsInGroups() {
    Window w;
    // The entries of a menu bar are actions too; menu() leads from such an entry to the menu it
    // opens.
    const QList<QAction*> menus = w.view.menuBar()->actions();
    QCOMPARE(menus.size(), 4);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(Items(menus[0]->menu()), (Texts({"&New Project", "|", "Open Project", "Save Project", "Save &As...", "|",
                                              "Close Project", "|", "Program Setup", "|", "Plant Summary...", "|",
                                              "Report 1", "Report 2", "Report 3", "Report 4", "|", "E&xit"})));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Energy Estimation"));
    QCOMPARE(Items(menus[1]->menu()), (Texts({"Fan Application", "Pump Application"})));
    QCOMPARE(menus[2]->text(), QStringLiteral("&Tools"));
    QCOMPARE(Items(menus[2]->menu()),
             (Texts({"Calculator", "|", "Formulas (English Units)", "Formulas (Metric Units)"})));
    QCOMPARE(menus[3]->text(), QStringLiteral("&Help"));
    QCOMPARE(Items(menus[3]->menu()), (Texts({"Help Contents", "|", "Visit us on the web", "|", "About"})));

    QCOMPARE(w.Action("OpenProject")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(w.Action("SaveLargeButton")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(w.Action("HelpLargeButton1")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(w.Action("NewProject")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(w.Action("dxBarButton7")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    auto* toolbar = w.view.findChild<QToolBar*>(QStringLiteral("BarManagerBar1"));
    QVERIFY(toolbar);
    QStringList buttons;
    // Object names pin down which commands the toolbar offers and in what order. An unnamed action
    // would show up as an empty string.
    for (QAction* action : toolbar->actions()) buttons << action->objectName();
    QCOMPARE(buttons, (Texts({"NewProject", "OpenProject", "SaveLargeButton", "ActiveLargeButton1"})));
    // The window has not been shown here, so this is the size set while the view was built.
    QCOMPARE(w.view.size(), QSize(1000, 700));
  }

  // A row names one action and the trace it should leave on the fakes. The last four rows expect a
  // single message and no window, because a fresh Window has no active project to save or close.
  void itemsRunTheirCommands_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("window");  // the window shown, -1 for none
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("noProjectBox");
    QTest::newRow("English formulas") << QStringLiteral("Formulas") << int(WindowId::TFM) << QStringLiteral("")
                                      << false;
    QTest::newRow("metric formulas") << QStringLiteral("formulas2") << int(WindowId::TFM2) << QStringLiteral("")
                                     << false;
    QTest::newRow("about") << QStringLiteral("btnAboutUs") << int(WindowId::TAboutBox) << QStringLiteral("") << false;
    QTest::newRow("program setup") << QStringLiteral("PropertiesLargeButton1") << int(WindowId::TMULTIP)
                                   << QStringLiteral("") << false;
    QTest::newRow("new project") << QStringLiteral("NewProject") << int(WindowId::TAPPSEL2) << QStringLiteral("")
                                 << false;
    QTest::newRow("fan application") << QStringLiteral("FanApplication") << int(WindowId::TGuideIt)
                                     << QStringLiteral("") << false;
    QTest::newRow("pump application") << QStringLiteral("PumpApplication") << int(WindowId::TGuideIt)
                                      << QStringLiteral("") << false;
    QTest::newRow("help contents") << QStringLiteral("HelpLargeButton1") << -1 << QStringLiteral("HLP_CONTENTS")
                                   << false;
    QTest::newRow("save") << QStringLiteral("SaveLargeButton") << -1 << QStringLiteral("") << true;
    QTest::newRow("save as") << QStringLiteral("SaveAsLargeButton1") << -1 << QStringLiteral("") << true;
    QTest::newRow("close") << QStringLiteral("dxBarButton1") << -1 << QStringLiteral("") << true;
    QTest::newRow("active project") << QStringLiteral("ActiveLargeButton1") << -1 << QStringLiteral("") << true;
  }

  void itemsRunTheirCommands() {
    QFETCH(QString, action);
    QFETCH(int, window);
    QFETCH(QString, topic);
    QFETCH(bool, noProjectBox);
    Window w;
    QAction* item = w.view.findChild<QAction*>(action);
    QVERIFY(item);
    // The fakes are read right after this call, so the command has to finish inside trigger() and
    // not in a later event.
    item->trigger();
    // Brings both outcomes into one int column: "about" gives the number of its WindowId, "save"
    // shows no window and gives -1. The emptiness test comes first because front() needs an
    // element.
    QCOMPARE(w.fake.windows.shown.empty() ? -1 : int(w.fake.windows.shown.front()), window);
    // A null QString compares equal to an empty one, so rows with an empty topic match when no
    // help was requested.
    QCOMPARE(w.fake.help.topics.empty() ? QString() : QString::fromStdString(w.fake.help.topics.front()), topic);
    QCOMPARE(w.fake.dialogs.messages.size(), size_t(noProjectBox ? 1 : 0));
  }

  void openAndHomePageAndCalculatorReachTheirServices() {
    Window w;
    w.Action("OpenProject")->trigger();
    QCOMPARE(w.fake.dialogs.fileRequests.size(), size_t(1));
    // The fake shell is told which program exists before the command looks for a calculator to
    // start.
    w.fake.shell.existingPrograms = {"gnome-calculator"};
    w.Action("BtnCalc")->trigger();
    QCOMPARE(w.fake.shell.startedPrograms.size(), size_t(1));
    // The view is not shown in this test, so the model's show step is run by hand before the home
    // page item is used.
    w.model.FormShow();
    w.Action("btnHomePage")->trigger();
    QCOMPARE(w.fake.shell.openedUrls.size(), size_t(1));
  }

  // Fills the four slots with a path that has no file, a real file and two empty strings. The
  // unusable slots are hidden and HIS2 keeps its place, so an entry's number still tells its index
  // in RecentFiles: HIS2 is index 1.
  void recentEntriesAreShownAndHidden() {
    Window w;
    const auto folder = std::filesystem::temp_directory_path() / "fvx-recent-view";
    // An existing folder is accepted as well, for instance one left by an interrupted run.
    std::filesystem::create_directories(folder);
    const std::string kept = (folder / "R&D plant.BFV").string();
    // The temporary stream is closed at the end of this statement, so the file is on disk before
    // the menu is refreshed.
    std::ofstream(kept) << "x";
    w.state.RecentFiles = {(folder / "deleted.BFV").string(), kept, "", ""};
    w.model.RefreshRecentMenu();
    w.view.Refresh();
    QVERIFY(!w.Action("HIS1")->isVisible());
    QVERIFY(w.Action("HIS2")->isVisible());
    // Qt reads a single "&" in an action's text as a mnemonic mark and would not show it. The name
    // "R&D plant.BFV" therefore has to be held as "R&&D plant.BFV".
    QCOMPARE(w.Action("HIS2")->text(), QString::fromStdString(kept).replace(QStringLiteral("&"), QStringLiteral("&&")));
    QVERIFY(!w.Action("HIS3")->isVisible());
    w.Action("HIS2")->trigger();
    QCOMPARE(w.peers.reads.size(), size_t(1));
    // The doubling belongs to the menu text alone; the path that is read still has its single "&".
    QCOMPARE(QString::fromStdString(w.peers.reads[0].path), QString::fromStdString(kept));
    std::filesystem::remove_all(folder);
  }

  void statusPanelsFollowTheProject() {
    Window w;
    auto* active = w.view.findChild<QLabel*>(QStringLiteral("StatusPanel3"));
    auto* name = w.view.findChild<QLabel*>(QStringLiteral("StatusPanel1"));
    w.model.UpdateStatusBar();
    w.view.Refresh();
    QCOMPARE(active->text(), QStringLiteral("Not Active"));
    QCOMPARE(name->text(), QStringLiteral("Project Name: <No Name>"));
    QCOMPARE(active->size(), QSize(95, 22));
    QCOMPARE(name->size(), QSize(369, 22));
    // The flag is set directly on the state, so UpdateStatusBar has to run again before the panels
    // are compared.
    w.state.ProjectActive = true;
    w.model.UpdateStatusBar();
    w.view.Refresh();
    QCOMPARE(active->text(), QStringLiteral("Active"));
    // An active project is told by colour as well as by text. Checking for a substring leaves the
    // rest of the style sheet free to change.
    QVERIFY(active->styleSheet().contains(QStringLiteral("#ff0000")));
  }

  // The panel follows the model at once, also while a command still runs behind a modal window.
  void projectNameIsShownAsTypedWithoutARefresh() {
    Window w;
    auto* name = w.view.findChild<QLabel*>(QStringLiteral("StatusPanel1"));
    // The name mixes characters that a label or a formatter could swallow: a tag, a mnemonic mark,
    // quotes and a numbered placeholder.
    w.peers.projectName = "Plant <A> & \"B\" {1}";
    w.model.UpdateStatusBar();
    QCOMPARE(name->text(), QStringLiteral("Project Name: Plant <A> & \"B\" {1}"));
    // text() returns what was set, not what is drawn, so the label's layout is checked separately.
    QVERIFY(LaysOutItsCharacters(*name));
  }

  // Qt's convention: "[*]" stands where the title shows "*" while the project has unsaved changes.
  void theTitleMarksUnsavedChangesAndTheStatusBarSaysWhatWasWritten() {
    Window w;
    w.view.show();
    w.state.ProjectActive = true;
    w.state.ProjectModified = true;
    w.model.Caption = "Brennivaldatronics Ferravix: odd[*]name.BFV";
    w.model.UpdateStatusBar();
    QVERIFY(w.view.isWindowModified());
    // A "[*]" that belongs to the file name is doubled so that Qt shows it literally, and the
    // single one at the end is the placeholder. While the project is modified the user reads
    // "odd[*]name.BFV*".
    QCOMPARE(w.view.windowTitle(), QStringLiteral("Brennivaldatronics Ferravix: odd[*][*]name.BFV[*]"));
    // The path is set before the save because the message afterwards quotes it.
    w.state.ProjectFileName = "/home/user/plants/odd[*]name.BFV";
    w.model.SavefilebuttonClick();
    QVERIFY(!w.view.isWindowModified());
    QCOMPARE(w.view.findChild<QLabel*>(QStringLiteral("StatusMessage"))->text(),
             QStringLiteral("Project saved to /home/user/plants/odd[*]name.BFV"));
    w.model.ReportExported("/home/user/<b>report</b>.pdf");
    auto* message = w.view.findChild<QLabel*>(QStringLiteral("StatusMessage"));
    QCOMPARE(message->text(), QStringLiteral("Report exported to /home/user/<b>report</b>.pdf"));
    QVERIFY(LaysOutItsCharacters(*message));
    // Measured with the short message in place, as the yardstick for the long path that follows.
    const int width = w.view.statusBar()->minimumSizeHint().width();
    w.model.ReportExported("/home/user/" + std::string(400, 'x') + ".pdf");
    QCoreApplication::processEvents();                               // the layout takes the new text
    QCOMPARE(w.view.statusBar()->minimumSizeHint().width(), width);  // a long path does not widen the window
    // The tooltip carries the full text for the case where the label is too narrow to show it.
    QCOMPARE(message->toolTip(), message->text());
  }

  void saveCancelKeepsTheWindowOpen() {
    Window w;
    w.state.ProjectActive = true;
    w.state.ProjectModified = true;
    // Runs in place of the modal window: it works the dialog's handlers as a user would, and its
    // return value is the answer the close command receives.
    w.fake.windows.onShow[WindowId::TSaveDialogMsg] = [&w] {
      w.saveDialogMsg.FormShow();
      w.saveDialogMsg.CancelButtonClick();
      return ModalResult::Cancel;
    };
    w.view.show();
    // close() returns false when the close event was ignored, which is how the refusal becomes
    // visible to the caller.
    QVERIFY(!w.view.close());
    QVERIFY(w.view.isVisible());
    QVERIFY(w.state.ProjectActive);
    // The Cancel answer is replaced by No. The same modified project then lets the window close
    // and is no longer active afterwards.
    w.fake.windows.onShow.clear();
    w.fake.windows.onShow[WindowId::TSaveDialogMsg] = [&w] {
      w.saveDialogMsg.NoButtonClick();
      return ModalResult::No;
    };
    QVERIFY(w.view.close());
    QVERIFY(!w.state.ProjectActive);
  }

  void firstShowRunsTheStartUpAndTheWelcomeTimer() {
    Window w;
    w.view.show();
    // Start-up goes on in the event loop after show() returns. The QTRY macros keep processing
    // events until the condition holds or their time runs out.
    QTRY_COMPARE(w.view.windowTitle(), QStringLiteral("Brennivaldatronics Ferravix[*]"));
    QCOMPARE(w.peers.loadOpt2, 1);
    QTRY_VERIFY(!w.fake.windows.shown.empty());
    QCOMPARE(w.fake.windows.shown.front(), WindowId::TWelc);
    // The timer has to be off once the welcome window has appeared, otherwise it could fire again.
    QVERIFY(!w.model.Timer1Enabled);
  }
};

// Supplies a main() with the application object that widgets need. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TForm1ViewTest)
#include "TForm1ViewTest.moc"
