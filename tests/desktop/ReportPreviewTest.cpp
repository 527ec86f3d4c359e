// The preview window: page navigation stays within the two pages, and zoom draws the page at
// that share of its true size.
#include <QLabel>
#include <QScrollArea>
#include <QTest>

#include "core/project/ProjectState.h"
#include "core/report/EstimationReport.h"
#include "desktop/report/ReportPreviewDialog.h"

using namespace fvx;

class ReportPreviewTest : public QObject {
  Q_OBJECT

 private:
  PreparedReport Sample() {
    ProjectState state;
    return EstimationReport().Prepare(state, ReportSources{});
  }
  QSize PageSize(ReportPreviewDialog& dialog) {
    auto* view = dialog.findChild<QScrollArea*>()->widget();
    return static_cast<QLabel*>(view)->pixmap().size();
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
};

QTEST_MAIN(ReportPreviewTest)
#include "ReportPreviewTest.moc"
