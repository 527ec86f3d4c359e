// Both formula windows driven as a user drives them: typing into fields, leaving them, clicking
// "Calculate", choosing units, turning pages.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "FindWidget.h"
#include "core/formulas/TFM.h"
#include "core/formulas/TFM2.h"
#include "core/state/ProjectState.h"
#include "desktop/formulas/NumberLineEdit.h"
#include "desktop/formulas/TFM2View.h"
#include "desktop/formulas/TFMView.h"
#include "support/FakePlatform.h"

using namespace fvx;

// Builds a formula model and its window for each test, sends synthetic mouse and key events to
// widgets looked up by object name, and compares the label and field texts that result. Open pairs
// a model with its view, the helpers act on whichever pair is current, and cleanup destroys it.
// One test object runs all the slots, so the project state and the fake platform's records are
// shared and init has to reset them. The *_data slots supply rows of window, input and expected
// text to the slot of the same name.
class TFMViewTest : public QObject {
  Q_OBJECT

 private:
  ProjectState state;
  test::FakePlatform fake;
  // Declared before the view, so that on destruction the view, which is built on a reference to
  // the model, goes first.
  std::unique_ptr<FormulaCalculator> model;
  std::unique_ptr<FormulaCalculatorView> view;

  // Any name other than "TFM2" opens the English window. Settings a test wants in place at
  // opening, such as the decimal character, must be put into state before this call.
  void Open(const QString& window) {
    if (window == QLatin1String("TFM2")) {
      auto metric = std::make_unique<TFM2>(state, fake.platform);
      view = std::make_unique<TFM2View>(*metric);
      // Moving the unique_ptr hands over ownership but leaves the object at its address, so the
      // reference the view was given stays valid. If a pair was already open, the old view has
      // been replaced by now and its model goes after it.
      model = std::move(metric);
    } else {
      auto english = std::make_unique<TFM>(state, fake.platform);
      view = std::make_unique<TFMView>(*english);
      model = std::move(english);
    }
    view->show();
    // Focus changes reach the fields only in an active window, and the tests of leaving a field
    // depend on them.
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
  }

  template <typename Widget>
  Widget* Find(const QString& name) {
    return FindWidget<Widget>(*view, name);
  }
  NumberLineEdit* Field(const QString& name) { return Find<NumberLineEdit>(name); }
  QString Result(const QString& name) { return Find<QLabel>(name)->text(); }
  QTabWidget* Pages() { return Find<QTabWidget>(QStringLiteral("FMBOOK")); }

  // Clicks into the field on its page, selects what it shows and types over it.
  void Type(const QString& name, const QString& text) {
    NumberLineEdit* edit = Field(name);
    // The page must be in front first, because a field on a hidden page can't take the click or
    // the focus.
    Pages()->setCurrentWidget(Pages()->widget(PageOf(edit)));
    // A real click moves the focus, so the field typed into before is left here and its leave
    // handling runs before the new text arrives.
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  // Asks for an ancestor, not a direct parent, so widgets nested in other containers on a page are
  // found too. Gives -1 for a widget outside the pages, and QTabWidget::widget(-1) is null.
  int PageOf(QWidget* widget) {
    for (int i = 0; i < Pages()->count(); ++i) {
      if (Pages()->widget(i)->isAncestorOf(widget)) return i;
    }
    return -1;
  }
  void Click(const QString& name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
  // Picks a list entry with the arrow keys, as a user does without opening the list.
  void Choose(const QString& list, int index) {
    // The index must exist in the list: arrow keys stop at the first and last entry, so the loops
    // below would not end for one beyond them. Entries in between are selected on the way, so
    // going from 0 to 2 also passes through 1.
    auto* combo = Find<QComboBox>(list);
    Pages()->setCurrentWidget(Pages()->widget(PageOf(combo)));
    combo->setFocus();
    while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
  }

 private slots:
  void init() {
    // Undoes changes such as the decimal comma one test sets. The counters below are cleared
    // because tests compare exact totals, not differences.
    state = ProjectState{};
    fake.dialogs.beeps = 0;
    fake.dialogs.messages.clear();
    fake.help.topics.clear();
  }
  void cleanup() {
    // The view goes before the model it refers to.
    view.reset();
    model.reset();
  }

  void showsTheWindowWithEveryResult_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<QString>("fan");
    QTest::addColumn<QString>("acceleration");
    QTest::newRow("English") << "TFM"
                             << "Useful Formulas (English Units)"
                             << "Horse Power"
                             << "1.59  HP"
                             << "45.00  LbFt";
    QTest::newRow("metric") << "TFM2"
                            << "Useful Formulas (Metric Units)"
                            << "Power (kW)"
                            << "85.85  kW"
                            << "45.00  Nm";
  }
  void showsTheWindowWithEveryResult() {
    QFETCH(QString, title);
    QFETCH(QString, firstPage);
    QFETCH(QString, fan);
    QFETCH(QString, acceleration);
    QFETCH(QString, window);
    Open(window);
    QCOMPARE(view->windowTitle(), title);
    QCOMPARE(view->size(), QSize(775, 508));
    QCOMPARE(Pages()->count(), 5);
    QCOMPARE(Pages()->tabText(0), firstPage);
    QCOMPARE(Pages()->tabText(4), QStringLiteral("Power AC"));
    QCOMPARE(Pages()->currentIndex(), 0);
    // No button has been clicked yet, so the results must already be worked out when the window
    // appears.
    QCOMPARE(Result(QStringLiteral("FANHP")), fan);
    QCOMPARE(Result(QStringLiteral("TRQCALC3")), acceleration);
    QCOMPARE(Field(QStringLiteral("F1"))->text(), QStringLiteral("1,000.00"));
    QCOMPARE(Find<QPushButton>(QStringLiteral("CALC1"))->text(),
             QStringLiteral("Calculate"));  // several to a page: no Alt key
    QCOMPARE(Find<QPushButton>(QStringLiteral("CALC1"))->toolTip(), QStringLiteral("Click here to calculate"));
    // The three-phase group starts out solving for current, so the current field takes no input
    // until another quantity is chosen.
    QVERIFY(!Field(QStringLiteral("CURR5"))->isEnabled());
  }

  void examplesEnteredAsAUserWould_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");  // field=text;..., each typed and left by a click on the next
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fan") << "TFM"
                         << "F1=1000;FANPRESS=50;FANEFF1=0.95"
                         << "CALC1"
                         << "FANHP"
                         << "1.59  HP";
    QTest::newRow("torque") << "TFM"
                            << "HP1=50;SPEED2=3600"
                            << "BitBtn3"
                            << "TRQ1CALC"
                            << "72.94  LbFt";
    // Error texts are compared to the character and differ by group: "Error" here, " Error" with a
    // leading space for three-phase, "Error!" for slip.
    QTest::newRow("resistance by zero") << "TFM"
                                        << "VOLTS=24;AMPS=0"
                                        << "BitBtn8"
                                        << "O1"
                                        << "Error";
    QTest::newRow("three-phase by zero") << "TFM"
                                         << "VOLT5=0"
                                         << "BitBtn12"
                                         << "ACC"
                                         << " Error";
    // The expected figure agrees with 100 * 746 / (1.732 * 460 * 0.8 * 0.85) = 74600 / 541.77 =
    // 137.70.
    QTest::newRow("amperes") << "TFM"
                             << "VOLT5=460;HP5=100;PF5=0.8;EFF5=0.85"
                             << "BitBtn12"
                             << "ACC"
                             << "137.70  A.";
    // An odd pole count: 1,800 is the speed for four poles, 120 * 60 / 4, whereas dividing by 3
    // would give 2,400.
    QTest::newRow("poles") << "TFM"
                           << "FREQ=60;POLES=3"
                           << "BitBtn6"
                           << "SPD"
                           << "1,800.00  RPM";
    QTest::newRow("metric acceleration") << "TFM2"
                                         << "FLT=100;BDT=50;LRT=10"
                                         << "BitBtn5"
                                         << "TRQCALC3"
                                         << "45.00  Nm";
    QTest::newRow("metric torque") << "TFM2"
                                   << "HP1=15;SPEED2=1460"
                                   << "BitBtn3"
                                   << "TRQ1CALC"
                                   << "98.11  Nm";
  }
  void examplesEnteredAsAUserWould() {
    QFETCH(QString, result);
    QFETCH(QString, expected);
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    Open(window);
    // Fields not named in the row keep the values the window opened with. The order matters, since
    // each click on the next field leaves the one before.
    for (const QString& entry : typed.split(QLatin1Char(';'))) {
      const QStringList parts = entry.split(QLatin1Char('='));
      Type(parts[0], parts[1]);
    }
    Click(button);
    QCOMPARE(Result(result), expected);
  }

  void leavingAFieldCalculatesItsGroup() {
    Open(QStringLiteral("TFM"));
    Type(QStringLiteral("F1"), QStringLiteral("2000"));
    // Tab alone must do both jobs: recalculate without the button and rewrite the plain 2000 in
    // grouped form with two decimals.
    QTest::keyClick(Field(QStringLiteral("F1")), Qt::Key_Tab);
    QCOMPARE(Result(QStringLiteral("FANHP")), QStringLiteral("3.19  HP"));
    QCOMPARE(Field(QStringLiteral("F1"))->text(), QStringLiteral("2,000.00"));
  }

  void turningThePageLeavesTheFieldAndShowsTheNewPage() {
    Open(QStringLiteral("TFM"));
    Type(QStringLiteral("F1"), QStringLiteral("2000"));
    // Nothing else is clicked: hiding the page takes the focus from F1, so its calculation runs
    // during the page change. Tab bar, visible page and model index are therefore checked
    // separately to show that they still agree afterwards.
    Pages()->setCurrentIndex(2);
    QCOMPARE(Result(QStringLiteral("FANHP")), QStringLiteral("3.19  HP"));
    QCOMPARE(Pages()->tabBar()->currentIndex(), 2);
    QCOMPARE(Pages()->currentWidget(), Pages()->widget(2));
    QCOMPARE(model->FMBOOK.activePageIndex, 2);
  }

  void lettersAndSurplusCharactersCannotBeTyped() {
    Open(QStringLiteral("TFM"));
    // Typed keys are judged one at a time, so the letters, the minus and the space drop out and
    // the digits around them stay.
    Type(QStringLiteral("F1"), QStringLiteral("1a2b3-4 "));
    QCOMPARE(Field(QStringLiteral("F1"))->text(), QStringLiteral("1234"));
    // F1 accepts six typed characters and POLES two; the surplus keys are ignored.
    Type(QStringLiteral("F1"), QStringLiteral("12345678"));
    QCOMPARE(Field(QStringLiteral("F1"))->text(), QStringLiteral("123456"));
    Type(QStringLiteral("POLES"), QStringLiteral("123"));
    QCOMPARE(Field(QStringLiteral("POLES"))->text(), QStringLiteral("12"));
    NumberLineEdit* poles = Field(QStringLiteral("POLES"));
    poles->selectAll();
    // Inserted text is taken whole or not at all: "4x" does not leave a 4, and "468" is not cut to
    // 46.
    poles->insert(QStringLiteral("4x"));  // a paste
    QCOMPARE(poles->text(), QStringLiteral("12"));
    poles->insert(QStringLiteral("468"));
    QCOMPARE(poles->text(), QStringLiteral("12"));
    // Getting "6" alone shows that the refused inserts left the old text selected; with the
    // selection lost, the field would still read 12.
    poles->insert(QStringLiteral("6"));
    QCOMPARE(poles->text(), QStringLiteral("6"));
  }

  void aDecimalCommaLocaleTypesItsOwnForm() {
    state.DecimalChar = ',';
    state.ThousandChar = '.';
    Open(QStringLiteral("TFM"));
    QCOMPARE(Field(QStringLiteral("F1"))->text(), QStringLiteral("1.000,00"));
    // Six characters with the comma, so it just fits the typing limit.
    Type(QStringLiteral("F1"), QStringLiteral("2000,5"));
    QTest::keyClick(Field(QStringLiteral("F1")), Qt::Key_Tab);
    QCOMPARE(Field(QStringLiteral("F1"))->text(), QStringLiteral("2.000,50"));
    // The result label keeps its decimal point even when the fields use a comma.
    QCOMPARE(Result(QStringLiteral("FANHP")), QStringLiteral("3.19  HP"));
  }

  void aLongShownValueStaysWholeAndCanBeShortened() {
    Open(QStringLiteral("TFM"));
    NumberLineEdit* flow = Field(QStringLiteral("F1"));
    QCOMPARE(flow->text(), QStringLiteral("1,000.00"));
    Pages()->setCurrentIndex(0);
    QTest::mouseClick(flow, Qt::LeftButton);
    // Moves the cursor to the end without selecting, so the next key would add to the text instead
    // of replacing it.
    flow->end(false);
    QTest::keyClicks(flow, QStringLiteral("5"));
    // The formatted value has eight characters, more than the six that may be typed. The extra 5
    // is refused, but the text already shown isn't cut.
    QCOMPARE(flow->text(), QStringLiteral("1,000.00"));
    // The first deletion leaves "1,000.0", still seven characters, so shortening has to be allowed
    // while the text is over the limit.
    QTest::keyClick(flow, Qt::Key_Backspace);
    QTest::keyClick(flow, Qt::Key_Backspace);
    QTest::keyClick(flow, Qt::Key_Backspace);
    QCOMPARE(flow->text(), QStringLiteral("1,000"));
    // The remaining "1,000" must be read as one thousand, with the comma as separator, to give
    // 1.59 again.
    Click(QStringLiteral("CALC1"));
    QCOMPARE(Result(QStringLiteral("FANHP")), QStringLiteral("1.59  HP"));
  }

  void outOfRangeEfficiencyIsCorrectedWithABeep_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    // Efficiencies and power factor are held between 0.10 and 1.00, and a speed of 0 becomes 1.00.
    // A value already in range, such as 0.7, is only reformatted and must not beep.
    QTest::newRow("fan 0.05") << "FANEFF1"
                              << "0.05"
                              << "0.10" << 1;
    QTest::newRow("fan 1.5") << "FANEFF1"
                             << "1.5"
                             << "1.00" << 1;
    QTest::newRow("fan 0.7") << "FANEFF1"
                             << "0.7"
                             << "0.70" << 0;
    QTest::newRow("power factor 0") << "PF5"
                                    << "0"
                                    << "0.10" << 1;
    QTest::newRow("speed 0") << "SPEED2"
                             << "0"
                             << "1.00" << 1;
  }
  void outOfRangeEfficiencyIsCorrectedWithABeep() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    QFETCH(QString, field);
    Open(QStringLiteral("TFM"));
    Type(field, typed);
    QTest::keyClick(Field(field), Qt::Key_Tab);
    QCOMPARE(Field(field)->text(), shown);
    QCOMPARE(fake.dialogs.beeps, beeps);
  }

  void slipBelowFullLoadSpeedWarns() {
    Open(QStringLiteral("TFM"));
    Type(QStringLiteral("SYNCSPEED"), QStringLiteral("1750"));
    Type(QStringLiteral("FULLSPEED"), QStringLiteral("1800"));
    // Clicking into FULLSPEED left SYNCSPEED and calculated with the old full-load speed, which
    // may have warned already. Clearing here makes the count cover only the Tab below, where 1750
    // is less than 1800.
    fake.dialogs.messages.clear();
    QTest::keyClick(Field(QStringLiteral("FULLSPEED")), Qt::Key_Tab);
    QCOMPARE(Result(QStringLiteral("SLIP")), QStringLiteral("Error!"));
    QCOMPARE(fake.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(fake.dialogs.messages[0].kind, MessageKind::Warning);
  }

  void unitListsAndTheThreePhaseChoice() {
    Open(QStringLiteral("TFM"));
    QCOMPARE(Find<QComboBox>(QStringLiteral("PRESSURE1"))->count(), 3);
    Choose(QStringLiteral("PRESSURE1"), 1);
    // Picking a pressure unit recalculates at once, with no button click.
    QCOMPARE(Result(QStringLiteral("FANHP")), QStringLiteral("229.83  HP"));
    Choose(QStringLiteral("SELAC"), 3);  // Horse Power
    QVERIFY(Field(QStringLiteral("CURR5"))->isEnabled());
    QVERIFY(!Field(QStringLiteral("HP5"))->isEnabled());
    // Choosing the quantity to solve for only switches which fields are enabled; the old ampere
    // result stays until Calculate is clicked.
    QCOMPARE(Result(QStringLiteral("ACC")), QStringLiteral("137.70  A."));
    Click(QStringLiteral("BitBtn12"));
    QCOMPARE(Result(QStringLiteral("ACC")), QStringLiteral("108.93  HP"));
  }

  void pageButtonsHelpAndClose() {
    Open(QStringLiteral("TFM"));
    Click(QStringLiteral("GoBack_button"));
    QCOMPARE(Pages()->currentIndex(), 0);
    // One click more than the four steps from page 0 to page 4, so the last one shows that Next
    // stops at the end, as the back button did at the start.
    for (int i = 0; i < 5; ++i) Click(QStringLiteral("NextButton"));
    QCOMPARE(Pages()->currentIndex(), 4);
    Click(QStringLiteral("GoBack_button"));
    QCOMPARE(Pages()->currentIndex(), 3);
    Click(QStringLiteral("BitBtn1"));
    QCOMPARE(fake.help.topics, std::vector<std::string>{"FORMULAS"});
    Click(QStringLiteral("close_button"));
    QVERIFY(!view->isVisible());
    // Closing only hides the dialog, so its result can still be read and the same view can be
    // shown again.
    QCOMPARE(view->result(), int(QDialog::Accepted));
  }

  void aSecondShowingKeepsTheValuesAndUnits() {
    Open(QStringLiteral("TFM"));
    Type(QStringLiteral("F1"), QStringLiteral("2000"));
    Choose(QStringLiteral("PRESSURE1"), 2);
    Click(QStringLiteral("close_button"));
    // A plain show() is used here, so the test sets the first page itself; the modal case below
    // gets there without this.
    model->FMBOOK.activePageIndex = 0;
    view->show();
    QCOMPARE(Field(QStringLiteral("F1"))->text(), QStringLiteral("2,000.00"));
    QCOMPARE(Find<QComboBox>(QStringLiteral("PRESSURE1"))->currentIndex(), 2);
    QCOMPARE(Result(QStringLiteral("FANHP")), QStringLiteral("16.56  HP"));
  }

  void shownModallyItOpensOnTheFirstPage() {
    Open(QStringLiteral("TFM2"));
    Click(QStringLiteral("NextButton"));
    Click(QStringLiteral("close_button"));
    // Not a valid page index, so it can't be mistaken for a page the callback read.
    int shownPage = -1;
    // Must be queued before exec(), which blocks until the dialog ends. The callback runs inside
    // exec's event loop, notes the page and rejects the dialog, so the locals captured by
    // reference are still alive.
    QTimer::singleShot(0, view.get(), [&] {
      shownPage = Pages()->currentIndex();
      view->reject();
    });
    QCOMPARE(view->exec(), int(QDialog::Rejected));
    // Next had moved the window to the second page before it was closed, so 0 shows that exec()
    // starts from the first page again.
    QCOMPARE(shownPage, 0);
  }
};

// Supplies main() with a QApplication, which widgets need. The moc include follows because a
// Q_OBJECT class defined in a .cpp file needs its generated code compiled after the class
// definition.
QTEST_MAIN(TFMViewTest)
#include "TFMViewTest.moc"
