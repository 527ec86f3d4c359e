// The preview window: page navigation stays within the two pages, zoom draws the page at that
// share of its true size, and the window opens within the screen with the whole page shown, drawn
// at the screen's pixel density (the suite runs this on a 200 % screen too).
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "core/report/EstimationReport.h"
#include "core/state/ProjectState.h"
#include "desktop/report/ReportPreviewDialog.h"

using namespace fvx;

class ReportPreviewTest : public QObject {
  Q_OBJECT

 private:
  PreparedReport Sample() {
    ProjectState state;
    return EstimationReport().Prepare(state, ReportSources{});
  }
  QPixmap Page(ReportPreviewDialog& dialog) {
    auto* view = dialog.findChild<QScrollArea*>()->widget();
    return static_cast<QLabel*>(view)->pixmap();
  }
  // In the window's own units, whatever the screen's pixel density.
  QSize PageSize(ReportPreviewDialog& dialog) { return Page(dialog).deviceIndependentSize().toSize(); }
  // The page fits the room it has and fills it one way.
  void VerifyWholePage(ReportPreviewDialog& dialog) {
    const QSize room = dialog.findChild<QScrollArea*>()->viewport()->size();
    const QSize page = PageSize(dialog);
    QVERIFY2(page.width() <= room.width() && page.height() <= room.height(),
             qPrintable(QStringLiteral("page %1x%2 in %3x%4")
                            .arg(page.width())
                            .arg(page.height())
                            .arg(room.width())
                            .arg(room.height())));
    QVERIFY(page.width() >= room.width() - 12 || page.height() >= room.height() - 12);
  }

 private slots:
  void navigationStaysWithinThePages() {
    ReportPreviewDialog dialog(Sample());
    QCOMPARE(dialog.CurrentPage(), 0);
    dialog.ShowPage(5);
    QCOMPARE(dialog.CurrentPage(), 1);
    dialog.ShowPage(-1);
    QCOMPARE(dialog.CurrentPage(), 0);
  }

  void zoomDrawsThePageAtThatShareOfItsSize() {
    ReportPreviewDialog dialog(Sample());
    dialog.SetZoom(1.0);
    QSize full = PageSize(dialog);
    QCOMPARE(full.width(), qRound(215.9 / 25.4 * dialog.logicalDpiX()));
    dialog.SetZoom(0.5);
    QVERIFY(qAbs(PageSize(dialog).width() - full.width() / 2) <= 1);
    dialog.SetZoom(0);  // whole page: the page fits the window
    QVERIFY(PageSize(dialog).height() <= dialog.findChild<QScrollArea*>()->viewport()->height());
  }

  void opensWithinTheScreenShowingTheWholePage() {
    ReportPreviewDialog dialog(Sample());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect available = dialog.screen()->availableGeometry();
    QVERIFY(available.contains(dialog.geometry()));
    VerifyWholePage(dialog);
    // Resizable, and the whole page follows the window.
    QVERIFY(dialog.minimumWidth() < dialog.width() && dialog.minimumHeight() < dialog.height());
    dialog.resize(dialog.width() - 100, dialog.height() - 150);
    VerifyWholePage(dialog);
  }

  void drawsAtTheScreensPixelDensity() {
    ReportPreviewDialog dialog(Sample());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.SetZoom(1.0);
    const QPixmap page = Page(dialog);
    QCOMPARE(page.devicePixelRatio(), dialog.devicePixelRatioF());
    QVERIFY(qAbs(page.width() - qRound(PageSize(dialog).width() * dialog.devicePixelRatioF())) <= 1);
  }
};

QTEST_MAIN(ReportPreviewTest)
#include "ReportPreviewTest.moc"
