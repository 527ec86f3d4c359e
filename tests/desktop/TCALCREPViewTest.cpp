// The overview window over its model: title and size, the figures of the chosen method in the
// rows and totals, the red medium label, and both buttons closing the window, Enter by Close.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "LabelLayout.h"
#include "core/report/TCALCREP.h"
#include "core/state/ProjectState.h"
#include "desktop/report/TCALCREPView.h"
#include "support/FakePlatform.h"
#include "support/MadeEstimate.h"

using namespace fvx;

// Each test builds a TCALCREP over the shared state, unit label and estimate, puts a TCALCREPView
// on it and reads the window's children back by object name. The figures are set by hand in
// init(), so no estimation runs here. A test changes the members either before the first show() or
// between hide() and show(), because a showing is the moment at which the window is expected to
// take them over.
class TCALCREPViewTest : public QObject {
  Q_OBJECT

 private:
  test::FakePlatform fake;
  ProjectState state;
  Estimate estimate;
  Label powerUnit{"kW"};

  // Gives a marker with the missing name instead of following a null pointer, so a renamed label
  // fails its comparison with a readable text and the test program keeps running.
  QString Text(const QWidget& window, const char* name) {
    const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
  }

 private slots:
  // Qt Test calls this before each test function and each data row, so a change such as
  // staticShare = 90 does not reach the next test. powerUnit and fake are not renewed: powerUnit
  // reads "HP" once refillsOnEveryShowing has run, and a test that counts help topics clears them
  // itself.
  void init() {
    state = ProjectState{};
    estimate = test::EstimateWithMethods(ApplicationCode::Pump);
    MethodFigures& drive = test::FiguresIn(estimate, ComparedMethod::Drive);
    MethodFigures& valve = test::FiguresIn(estimate, ComparedMethod::Valve);
    // The valve's power differs in each step, from 100 at k = 0 down to 10 at k = 9, while the
    // drive stays at 1. A figure read from the window therefore tells both its method and its row.
    for (int k = 0; k < 10; ++k) {
      state.DutyCycleText[k] = "10";
      estimate.stepHours[k] = 876;
      valve.power[k] = 100 - 10 * k;
      drive.power[k] = 1;
      valve.hourCost[k] = 7.5;
      valve.yearCost[k] = 6570;
    }
    // The leading zero tells the typed text from a number formatted anew: the last row has to show
    // "05", not "5".
    state.DutyCycleText[9] = "05";
    // The totals agree with the steps: 10 x 876 hours = 8760, and 876 x 7.5 = 6570 a step, which
    // makes 65700 over ten steps.
    estimate.totalHours = 8760;
    valve.annualCost = 65700;
  }

  void showsTheChosenMethodTopRowFirst() {
    state.OverviewApplication = ApplicationCode::Pump;
    state.OverviewMethod = ControlMethod::VaneOrValve;
    TCALCREP model(state, fake.platform, powerUnit, estimate);
    TCALCREPView view(model);
    view.show();
    QCOMPARE(view.windowTitle(), QStringLiteral("Ferravix Calculation Overview: Throttling Valve Control"));
    QCOMPARE(view.size(), QSize(665, 396));
    QCOMPARE(Text(view, "FLOWM"), QStringLiteral("LIQUID"));
    const auto* medium = view.findChild<QLabel*>(QStringLiteral("FLOWM"));
    QCOMPARE(medium->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(Text(view, "POWER_LABEL"), QStringLiteral("Shaft kW"));
    // The number in a label's name is 10 x (k + 1): SHP10 is step k = 0 with power 100, SHP100 is
    // k = 9 with power 10, and HRY50 is k = 4.
    QCOMPARE(Text(view, "SHP10"), QStringLiteral("100.00"));
    QCOMPARE(Text(view, "SHP100"), QStringLiteral("10.00"));
    QCOMPARE(Text(view, "Ap100"), QStringLiteral("05"));
    QCOMPARE(Text(view, "HRY50"), QStringLiteral("876.00"));
    // Costs carry two spaces after the currency symbol. The row costs have two decimals, the
    // annual total below has none.
    QCOMPARE(Text(view, "CPH30"), QStringLiteral("$  7.50"));
    QCOMPARE(Text(view, "OC70"), QStringLiteral("$  6,570.00"));
    QCOMPARE(Text(view, "TOTHOUR"), QStringLiteral("8,760.00"));
    QCOMPARE(Text(view, "TOTALCOST"), QStringLiteral("$  65,700"));
    // The top row stands above the bottom row.
    QVERIFY(view.findChild<QLabel*>(QStringLiteral("OC10"))->mapTo(&view, QPoint()).y() <
            view.findChild<QLabel*>(QStringLiteral("OC100"))->mapTo(&view, QPoint()).y());
  }

  void refillsOnEveryShowing() {
    state.OverviewApplication = ApplicationCode::Pump;
    state.OverviewMethod = ControlMethod::VaneOrValve;
    TCALCREP model(state, fake.platform, powerUnit, estimate);
    TCALCREPView view(model);
    view.show();
    view.hide();
    // The drive's power is 1 in each step where the valve's first was 100, so "1.00" below proves
    // that the rows were filled again for the new method.
    state.OverviewMethod = ControlMethod::Vfd;
    powerUnit.text = "HP";
    view.show();
    QCOMPARE(Text(view, "SHP10"), QStringLiteral("1.00"));
    QCOMPARE(Text(view, "POWER_LABEL"), QStringLiteral("Shaft HP"));
  }

  // Between the buttons, only when the drive's figures include a static share, whole.
  void theStaticShareLineStandsBetweenTheButtons() {
    state.OverviewApplication = ApplicationCode::Pump;
    state.OverviewMethod = ControlMethod::Vfd;
    TCALCREP model(state, fake.platform, powerUnit, estimate);
    TCALCREPView view(model);
    view.show();
    const auto* note = view.findChild<QLabel*>(QStringLiteral("StaticShareNote"));
    // QVERIFY leaves the test function when it fails, so this check has to stand before the first
    // use of the pointer.
    QVERIFY(note != nullptr);
    QVERIFY(!note->isVisible());
    view.hide();
    estimate.staticShare = 90;
    view.show();
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("VFD figures include a static head of 90 %"));
    // The size hint is the room the whole text wants; were it wider than the label, the end of the
    // line would be cut off.
    QVERIFY(note->sizeHint().width() <= note->width());
    // Positions are mapped to the window first, since rectangles can be compared only in one
    // coordinate system and a widget's own position counts from its parent.
    const QRect line(note->mapTo(&view, QPoint()), note->size());
    for (const char* button : {"BitBtn3", "ESCCANCEL"}) {
      const auto* widget = view.findChild<QPushButton*>(QString::fromLatin1(button));
      QVERIFY2(!line.intersects(QRect(widget->mapTo(&view, QPoint()), widget->size())), button);
    }
  }

  // With a pump curve the drive's overview widens for the speed and relative efficiency of each
  // step; the warnings stand whole under the totals, above the buttons, and take no room without any.
  void theOperatingPointsAndWarningsGrowTheWindow() {
    state.OverviewApplication = ApplicationCode::Pump;
    state.OverviewMethod = ControlMethod::Vfd;
    // init() fills the duty texts and hours but not these numbers, so ten steps of 10 are given
    // here, 100 in total.
    estimate.dutyCycle = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    TCALCREP model(state, fake.platform, powerUnit, estimate);
    TCALCREPView view(model);
    view.show();
    // Choosing the drive is not enough to widen the window: without a shut-off head it keeps its
    // plain size and the speed column stays hidden.
    QCOMPARE(view.size(), QSize(665, 396));
    QVERIFY(!view.findChild<QLabel*>(QStringLiteral("SPD10"))->isVisible());
    view.hide();
    estimate.staticShare = 90;
    estimate.shutoffHead = 125;
    view.show();
    QCOMPARE(view.width(), 825);
    QVERIFY(view.height() > 396);
    // Row 70 is 40 % flow. The head needed is 0.9 + 0.1 x 0.16 = 0.916, and 1.25 n² - 0.25 x 0.16
    // = 0.916 gives n = 0.8745. The flow over the speed is 0.4574, and 1 - (1 - 0.4574)² = 0.7056
    // is the relative efficiency.
    QCOMPARE(Text(view, "SPD70"), QStringLiteral("87.5"));   // 40 % flow: n = 0.8745
    QCOMPARE(Text(view, "REFF70"), QStringLiteral("70.6"));  // e = 0.7056
    QCOMPARE(Text(view, "SPD10"), QStringLiteral("100.0"));
    const auto* warnings = view.findChild<QLabel*>(QStringLiteral("SystemWarningsNote"));
    QVERIFY(warnings->isVisible());
    // By the same sum 30 % flow needs a speed of 0.863, and 0.30 / 0.863 = 0.348, the 35 % in the
    // text.
    QVERIFY(warnings->text().startsWith(QStringLiteral("At 30 % flow the pump runs at 35 %")));
    QVERIFY(warnings->heightForWidth(warnings->width()) <= warnings->height());
    const QRect area(warnings->mapTo(&view, QPoint()), warnings->size());
    const auto* total = view.findChild<QLabel*>(QStringLiteral("TOTALCOST"));
    QVERIFY(area.top() >= total->mapTo(&view, QPoint()).y() + total->height());
    for (const char* button : {"BitBtn3", "ESCCANCEL"}) {
      const auto* widget = view.findChild<QPushButton*>(QString::fromLatin1(button));
      // QRect::bottom() is the last row inside the rectangle, so "less than the button's top"
      // means that the two share no row of pixels.
      QVERIFY2(area.bottom() < widget->mapTo(&view, QPoint()).y(), button);
      QVERIFY2(widget->mapTo(&view, QPoint()).y() + widget->height() <= view.height(), button);
    }
    view.hide();
    // Back to a method and an estimate without operating points: the window has to shrink again,
    // so its size may not be left over from the showing before.
    state.OverviewMethod = ControlMethod::VaneOrValve;
    estimate.shutoffHead = 0;
    estimate.staticShare = 0;
    view.show();
    QCOMPARE(view.size(), QSize(665, 396));
  }

  // The currency symbol and the duty steps come from the user and the project file.
  void userTextsAreShownAsTyped() {
    state.OverviewApplication = ApplicationCode::Pump;
    state.OverviewMethod = ControlMethod::VaneOrValve;
    // A QLabel left to guess its format may take such a text for markup. text() returns the string
    // as it was set even then, which is why the loop also checks how the label lays it out.
    state.CurrencySymbol = "<b>";
    state.DutyCycleText[0] = "<i>";
    TCALCREP model(state, fake.platform, powerUnit, estimate);
    TCALCREPView view(model);
    view.show();
    for (const char* name : {"TOTALCOST", "Ap10"}) {
      const auto* label = view.findChild<QLabel*>(QString::fromLatin1(name));
      QVERIFY2(label->text().startsWith(QLatin1Char('<')) && LaysOutItsCharacters(*label), name);
    }
  }

  void buttonsCloseWithCancel_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("topics");
    QTest::newRow("close") << QStringLiteral("ESCCANCEL") << QStringList{};
    QTest::newRow("help") << QStringLiteral("BitBtn3") << QStringList{QStringLiteral("STEP4")};
  }

  void buttonsCloseWithCancel() {
    QFETCH(QString, button);
    QFETCH(QStringList, topics);
    // init() does not renew the fake, so topics recorded by an earlier row would otherwise be
    // counted here.
    fake.help.topics.clear();
    TCALCREP model(state, fake.platform, powerUnit, estimate);
    TCALCREPView view(model);
    view.show();
    // A signal spy records from its construction onwards, so it has to exist before the click.
    QSignalSpy rejected(&view, &QDialog::rejected);
    QTest::mouseClick(view.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!view.isVisible());
    QStringList shown;
    for (const auto& topic : fake.help.topics) shown << QString::fromStdString(topic);
    QCOMPARE(shown, topics);
  }

  void enterClosesTheWindowWithoutHelp() {
    fake.help.topics.clear();
    TCALCREP model(state, fake.platform, powerUnit, estimate);
    TCALCREPView view(model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy rejected(&view, &QDialog::rejected);
    // The key goes to the window and not to a button, so the dialog itself decides which button
    // answers. An empty topic list shows that it was not the help button, which closes the window
    // too.
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(fake.help.topics.empty());
  }
};

QTEST_MAIN(TCALCREPViewTest)
#include "TCALCREPViewTest.moc"
