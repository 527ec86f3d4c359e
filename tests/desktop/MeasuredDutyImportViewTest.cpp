// The dialog "Import Measured Duty Cycle" from the System Data page: the log picked, the column
// chosen in its list, the histogram shown; OK fills the wizard's duty fields, Cancel leaves them.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "FindWidget.h"
#include "core/analysis/Chart.h"
#include "core/analysis/TFANFORM.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "desktop/analysis/ChartWidget.h"
#include "desktop/analysis/MeasuredDutyImportView.h"
#include "desktop/analysis/TFANFORMView.h"
#include "support/FakePlatform.h"

using namespace fvx;

// The wizard window on a fan project, its System Data page shown, over a fresh settings store.
struct Wizard {
  Wizard() {
    setup.Load_OPT2();
    state.ApplicationCode = ApplicationCode::Fan;
    view.show();
    FindWidget<QTabWidget>(view, QStringLiteral("PageControl1"))->setCurrentIndex(TFANFORM::PageSystem);
    state.ProjectModified = false;
    fake.dialogs.openFileAnswers = {std::string(FERRAVIX_TEST_DATA) + "/duty_two_columns.tsv"};
  }
  test::FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
  // The window models need the table registered when they are made.
  bool registered = (RegisterParameters(parameters, state, fake.platform), true);
  TMULTIP setup{state, parameters, fake.platform};
  TFANFORM model{state, parameters, setup, fake.platform};
  TFANFORMView view{model, state, fake.platform};
};

class MeasuredDutyImportViewTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Wizard> wizard;

  template <typename Widget>
  static Widget* Find(QWidget& parent, const char* name) {
    return FindWidget<Widget>(parent, QString::fromLatin1(name));
  }
  QStringList DutyFields() {
    QStringList texts;
    for (const char* name : {"A110", "A111", "A112", "A113", "A114", "A115", "A116", "A117", "A118", "A119"}) {
      texts << Find<QLineEdit>(wizard->view, name)->text();
    }
    return texts;
  }
  // Clicks "Import Measured Duty Cycle..." and runs `inDialog` in the dialog it opens.
  bool Import(const std::function<void(QDialog&)>& inDialog) {
    bool opened = false;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<MeasuredDutyImportView*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      opened = true;
      inDialog(*dialog);
    });
    Find<QPushButton>(wizard->view, "ImportDuty")->click();
    return opened;
  }
  // Browses to the log with two columns and picks the column of speeds in the list.
  static void PickSpeedColumn(QDialog& dialog) {
    Find<QPushButton>(dialog, "Browse")->click();
    auto* column = Find<QComboBox>(dialog, "Column");
    column->setCurrentIndex(1);
    emit column->activated(1);
  }
  static std::vector<double> Bars(QDialog& dialog) {
    std::vector<double> bars;
    for (const ChartPoint& point : Find<ChartWidget>(dialog, "Histogram")->chart()->series.front().points) {
      bars.push_back(point.y);
    }
    return bars;
  }

 private slots:
  void init() {
    wizard.reset();
    wizard = std::make_unique<Wizard>();
  }

  void theButtonCarriesItsCaption() {
    QCOMPARE(Find<QPushButton>(wizard->view, "ImportDuty")->text(), QStringLiteral("Import Measured Duty Cycle\u2026"));
  }

  void theChosenColumnIsShownAndOkFillsTheDutyFields() {
    std::vector<double> bars;
    QString counts;
    const bool opened = Import([&](QDialog& dialog) {
      PickSpeedColumn(dialog);
      bars = Bars(dialog);
      counts = Find<QLabel>(dialog, "Counts")->text();
      Find<QPushButton>(dialog, "OK")->click();
    });
    QVERIFY(opened);
    // 30.0 and 45.0 read as flow in %: 30 % and 50 % (45 rounds up), half the time each.
    QCOMPARE(bars, (std::vector<double>{0, 0, 0, 50, 0, 50, 0, 0, 0, 0, 0}));
    QVERIFY2(counts.contains(QStringLiteral("Readings: 4, of them stopped: 0")), qPrintable(counts));
    QCOMPARE(DutyFields().join(u' '), QStringLiteral("0 0 0 0 0 50 0 50 0 0"));
    QCOMPARE(Find<QLabel>(wizard->view, "Label50")->text(), QStringLiteral("100%"));
    QVERIFY(wizard->state.ProjectModified);
  }

  void cancelChangesNothing() {
    const QStringList before = DutyFields();
    bool okEnabled = false;
    const bool opened = Import([&](QDialog& dialog) {
      PickSpeedColumn(dialog);
      okEnabled = Find<QPushButton>(dialog, "OK")->isEnabled();
      Find<QPushButton>(dialog, "Cancel")->click();
    });
    QVERIFY(opened);
    QVERIFY(okEnabled);
    QCOMPARE(DutyFields(), before);
    QVERIFY(!wizard->state.ProjectModified);
  }
};

QTEST_MAIN(MeasuredDutyImportViewTest)
#include "MeasuredDutyImportViewTest.moc"
