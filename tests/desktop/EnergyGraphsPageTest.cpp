// The graph step over its model: the 3D switch and the bars it enables, the depth label, the
// rotation bar ignored while disabled, reset, the selector, the picker and landscape printing;
// and the duty chart of the system data page in its checked colour.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "FindWidget.h"
#include "core/analysis/EnergyCharts.h"
#include "core/state/ProjectState.h"
#include "desktop/analysis/ChartWidget.h"
#include "desktop/analysis/DutyChartWidget.h"
#include "desktop/analysis/EnergyGraphsPage.h"
#include "support/FakePlatform.h"
#include "support/MadeEstimate.h"

using namespace fvx;

class EnergyGraphsPageTest : public QObject {
  Q_OBJECT

 private:
  // The charts are made over state and estimate, and the page over the charts, so the members
  // stand in that order and are destroyed in reverse. fake is not renewed between tests, so what
  // it records, such as the windows shown, adds up over the run.
  test::FakePlatform fake;
  ProjectState state;
  Estimate estimate;
  std::unique_ptr<EnergyCharts> charts;
  std::unique_ptr<EnergyGraphsPage> page;

  template <typename T>
  T* Find(const char* name) {
    return FindWidget<T>(*page, QString::fromLatin1(name));
  }
  // Returns the chart itself, not a copy, so a test can compare its address with an entry of
  // charts->Charts.
  const Chart* Shown() { return Find<ChartWidget>("SelectedChart")->chart(); }

 private slots:
  // Runs before each test function. The state and the estimate are filled before the charts are
  // made, and the graph page is prepared before the widget that shows it is built.
  void init() {
    state = ProjectState{};
    state.ApplicationCode = ApplicationCode::Fan;
    state.GraphType = SeriesKind::Bar;
    estimate = test::EstimateWithMethods(ApplicationCode::Fan);
    estimate.stepHours.fill(876);
    charts = std::make_unique<EnergyCharts>(state, estimate);
    charts->PrepareGraphPage();
    page = std::make_unique<EnergyGraphsPage>(*charts, state, fake.platform);
    page->resize(800, 600);
    page->show();
  }
  void cleanup() {
    // The page holds a reference to the charts, so it goes first.
    page.reset();
    charts.reset();
  }

  void showsTheChartOfTheGraphTypeWithItsControls() {
    // Bar, set in init(), selects entry 4; the picker test below changes to Area and gets entry 0.
    QCOMPARE(Shown(), &charts->Charts[4]);
    QCOMPARE(Find<QLabel>("Label6A")->text(), QStringLiteral("3D View  15%"));
    QCOMPARE(Find<QCheckBox>("CheckBox1")->text(), QStringLiteral("3&D:"));
    QVERIFY(Find<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(Find<QScrollBar>("ScrollBar3")->value(), 345);
    QCOMPARE(Find<QComboBox>("SelectionGraphType")->currentText(),
             QStringLiteral("%Flow versus Cost Estimation Graph"));
  }

  void threeDSwitchEnablesTheBars() {
    auto* view3D = Find<QCheckBox>("CheckBox1");
    // The box starts checked, so this click turns 3D off and the second one turns it on again.
    QTest::mouseClick(view3D, Qt::LeftButton);
    QVERIFY(!Find<QScrollBar>("Bar3D")->isEnabled());
    QVERIFY(!Find<QScrollBar>("ScrollBar3")->isEnabled());
    // The switch works on all the charts, not just the one on show.
    for (const Chart& chart : charts->Charts) QVERIFY(!chart.view3D);
    // A disabled rotation bar moved by other means changes nothing.
    Find<QScrollBar>("ScrollBar3")->setValue(300);
    // Disabling a scroll bar stops the user, not setValue(), which still signals the new value.
    // The model has to refuse it, and the rotation stays at 345.
    QCOMPARE(charts->Charts[0].rotation, 345);
    QTest::mouseClick(view3D, Qt::LeftButton);
    QVERIFY(Find<QScrollBar>("ScrollBar3")->isEnabled());
  }

  void depthAndRotationBarsTurnEveryChart() {
    Find<QScrollBar>("Bar3D")->setValue(42);
    Find<QScrollBar>("ScrollBar3")->setValue(300);
    QCOMPARE(Find<QLabel>("Label6A")->text(), QStringLiteral("3D View  42%"));
    for (const Chart& chart : charts->Charts) {
      QCOMPARE(chart.depthPercent, 42);
      QCOMPARE(chart.rotation, 300);
      QVERIFY(!chart.orthogonal);
    }
    // Reset puts the charts back, rotation 300 to 345 and depth 42 to 15, but the depth bar and
    // its label keep showing 42.
    QTest::mouseClick(Find<QPushButton>("BitBtn16"), Qt::LeftButton);  // "&Reset"
    QCOMPARE(charts->Charts[3].rotation, 345);
    QCOMPARE(charts->Charts[3].depthPercent, 15);
    QCOMPARE(Find<QScrollBar>("Bar3D")->value(), 42);
    QCOMPARE(Find<QLabel>("Label6A")->text(), QStringLiteral("3D View  42%"));
  }

  void selectorDrawsTheChosenGraph() {
    auto* selector = Find<QComboBox>("SelectionGraphType");
    selector->setFocus();
    // A key press takes the path of a user's choice, which setting the index from code might not.
    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(charts->SelectionGraphType.itemIndex, static_cast<int>(EnergyCharts::HoursGraph));
    QCOMPARE(Shown()->title.front(), std::string("Annual Hours of operation per percentage Flow Graph for Fans"));
  }

  void patternBoxHatchesTheSeries() {
    QTest::mouseClick(Find<QCheckBox>("BW"), Qt::LeftButton);
    QCOMPARE(charts->Charts[4].series[1].pattern, FillPattern::Cross);
  }

  void graphTypeButtonShowsThePickersChoice() {
    // Stands in for the picker window. It changes the graph type yet returns Cancel, so the page
    // has to go by state.GraphType and not by the result.
    fake.windows.onShow[WindowId::TGRSEL] = [this] {
      state.GraphType = SeriesKind::Area;
      return ModalResult::Cancel;
    };
    QTest::mouseClick(Find<QPushButton>("BitBtn9"), Qt::LeftButton);
    QCOMPARE(fake.windows.shown.size(), std::size_t{1});
    QCOMPARE(Shown(), &charts->Charts[0]);
  }

  void dutyChartShowsItsBarsInTheCheckedColour() {
    // The ten shares add up to 100.
    estimate.dutyCycle = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
    charts->RefreshDutyChart();
    DutyChartWidget duty(*charts, state);
    duty.resize(264, 340);
    // Each call draws the widget afresh through grab(), which needs no shown window, so a change
    // to the chart is seen without asking for a repaint. For blue, a pixel of (40, 40, 255)
    // counts, while (128, 128, 255), halfway to white, does not.
    const auto count = [&duty](QColor colour) {
      const QImage image = duty.grab().toImage();
      int found = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor pixel = image.pixelColor(x, y);
          // The bars shade from their colour to white: count the strong end of the gradient.
          found += std::abs(pixel.red() - colour.red()) < 60 && std::abs(pixel.green() - colour.green()) < 60 &&
                           std::abs(pixel.blue() - colour.blue()) < 60
                       ? 1
                       : 0;
        }
      }
      return found;
    };
    QVERIFY(count(QColor(0, 0, 255)) > 100);
    // Marks the duty cycle as not valid: the blue must be gone altogether, not merely joined by
    // red.
    charts->SetDutyBarsValid(false);
    QVERIFY(count(QColor(0, 0, 255)) == 0);
    QVERIFY(count(QColor(255, 0, 0)) > 100);
  }

  void printsInLandscapeAndRestoresTheOrientation() {
    QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("graph.pdf")));
    printer.setPageOrientation(QPageLayout::Portrait);
    // Has to turn the page for the print and then turn it back, since the caller's printer was set
    // to portrait.
    page->PrintSelectedChart(printer);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QFile pdf(folder.filePath(QStringLiteral("graph.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    QVERIFY(content.startsWith("%PDF"));
    // The one page is wider than tall: its media box is landscape.
    const int box = content.indexOf("/MediaBox");
    // indexOf() gives -1 when nothing is found, and 0 is ruled out by the "%PDF" at the start.
    QVERIFY(box > 0);
    const QList<QByteArray> numbers =
        content.mid(box, 60).split('[').value(1).split(']').value(0).simplified().split(' ');
    // The box reads left, bottom, right, top: "[0 0 842 595]" gives 842 > 595, a landscape page.
    // If a bracket were missing, value() would return an empty array and the count would not be 4.
    QCOMPARE(numbers.size(), 4);
    QVERIFY(numbers[2].toDouble() > numbers[3].toDouble());
  }
};

QTEST_MAIN(EnergyGraphsPageTest)
#include "EnergyGraphsPageTest.moc"
