// The plant summary window: a folder estimated in the background into a table with the totals
// at the bottom whatever the sort, a double-click opening that project, Cancel stopping a large
// folder, and the PDF pages with the title, totals and page numbers.
#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "desktop/summary/PlantSummaryTableModel.h"
#include "desktop/summary/PlantSummaryView.h"
#include "render/PlantSummaryPages.h"

using namespace fvx;

class PlantSummaryViewTest : public QObject {
  Q_OBJECT

 private:
  static QString Data(const char* name) { return QStringLiteral(FERRAVIX_TEST_DATA "/") + QString::fromLatin1(name); }

  // A folder with the worked example, a pump and a project that does not load.
  static void Plant(const QTemporaryDir& folder) {
    QFile::copy(Data("estimate_worked_example.BFV"), folder.filePath(QStringLiteral("a fan.BFV")));
    QFile::copy(Data("estimate_pump_kw_custom_currency.BFV"), folder.filePath(QStringLiteral("b pump.BFV")));
    QFile::copy(Data("estimate_missing_application.BFV"), folder.filePath(QStringLiteral("c broken.BFV")));
  }

  static QString Cell(const QAbstractItemModel& model, int row, const QString& header) {
    for (int c = 0; c < model.columnCount(); ++c) {
      if (model.headerData(c, Qt::Horizontal).toString() == header) return model.index(row, c).data().toString();
    }
    return QStringLiteral("<no column %1>").arg(header);
  }

 private slots:
  void estimatesAFolderIntoTheTable() {
    QTemporaryDir folder;
    Plant(folder);
    std::vector<std::string> opened;
    PlantSummaryView view([&](const std::string& path) { opened.push_back(path); }, {});
    view.show();
    view.Summarize({folder.path().toStdString()});
    QTRY_VERIFY_WITH_TIMEOUT(!view.Running(), 30000);
    QTest::qWait(250);  // the last poll takes what came in
    auto* table = view.findChild<QTableView*>(QStringLiteral("SummaryTable"));
    QAbstractItemModel& model = *table->model();
    QCOMPARE(model.rowCount(), 3 + 2);  // three projects, a total for $ and one for CHF
    QCOMPARE(Cell(model, 0, QStringLiteral("Project name")), QStringLiteral("Boiler house fan"));
    QCOMPARE(Cell(model, 0, QStringLiteral("Best saving")), QStringLiteral("$ 80,406"));
    QCOMPARE(Cell(model, 2, QStringLiteral("Status")), QStringLiteral("not a project file"));
    QVERIFY(model.index(2, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("Application Information")));
    QCOMPARE(Cell(model, 3, QStringLiteral("Path")), QStringLiteral("Total"));
    QVERIFY(view.findChild<QPushButton*>(QStringLiteral("ExportCsv"))->isEnabled());
    // The project that did not load is not counted as estimated.
    auto* state = view.findChild<QLabel*>(QStringLiteral("SummaryState"));
    QVERIFY(state != nullptr);
    QCOMPARE(state->text(), QStringLiteral("2 / 3 projects estimated, 1 not estimated"));
    // Every heading shows whole.
    QHeaderView* header = table->horizontalHeader();
    for (int c = 0; c < model.columnCount(); ++c) {
      QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c),
               qPrintable(model.headerData(c, Qt::Horizontal).toString()));
    }

    // Sorted down by status, the totals stay below the projects.
    for (int c = 0; c < model.columnCount(); ++c) {
      if (model.headerData(c, Qt::Horizontal).toString() == QStringLiteral("Status"))
        table->sortByColumn(c, Qt::DescendingOrder);
    }
    QCOMPARE(Cell(model, 0, QStringLiteral("Status")), QStringLiteral("ok"));
    QCOMPARE(Cell(model, 2, QStringLiteral("Status")), QStringLiteral("not a project file"));
    QCOMPARE(Cell(model, 4, QStringLiteral("Path")), QStringLiteral("Total"));

    const QRect first = table->visualRect(model.index(0, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first.center());  // a double-click follows a click
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(opened.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(opened[0]), folder.filePath(QStringLiteral("a fan.BFV")));
    const QRect total = table->visualRect(model.index(4, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, total.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, total.center());
    QCOMPARE(opened.size(), std::size_t{1});  // a totals row opens nothing
  }

  void cancelStopsALargeFolder() {
    QTemporaryDir folder;
    for (int i = 0; i < 3000; ++i) {
      QFile::copy(Data("estimate_worked_example.BFV"), folder.filePath(QStringLiteral("p%1.BFV").arg(i)));
    }
    PlantSummaryView view({}, {});
    view.show();
    view.Summarize({folder.path().toStdString()});
    auto* cancel = view.findChild<QPushButton*>(QStringLiteral("Cancel"));
    QTRY_VERIFY_WITH_TIMEOUT(cancel->isEnabled(), 10000);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!view.Running(), 30000);
    QTest::qWait(250);
    QVERIFY(view.table().rowCount() < 3000);
  }

  void pdfPagesCarryTitleTotalsAndPageNumbers() {
    QTemporaryDir folder;
    PlantSummary summary;
    for (int row = 0; row < 120; ++row) {
      ProjectOutcome outcome;
      outcome.path = "p" + std::to_string(row);
      outcome.status = SummaryStatus::NotProjectFile;
      summary.Add(outcome);
    }
    const std::string pdf = folder.filePath(QStringLiteral("summary.pdf")).toStdString();
    QVERIFY(SavePlantSummaryPdf(summary, {"Plant Summary", "12/30/2026", FERRAVIX_TEST_DATA "/report_logo.png"}, pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(pages.contains(QStringLiteral("Plant Summary")));
    QVERIFY(pages.contains(QStringLiteral("12/30/2026")));
    QVERIFY(pages.contains(QStringLiteral("Page 1 of")));
    QVERIFY(!pages.contains(QStringLiteral("Page 1 of 1")));
    QVERIFY(pages.contains(QStringLiteral("not a project file")));
  }

  // Each printed heading shows every word of it whole, over two lines where it needs them.
  void pdfHeadingsAreNotCut() {
    QTemporaryDir folder;
    PlantSummary summary;
    ProjectOutcome outcome;
    outcome.path = "p.BFV";
    outcome.status = SummaryStatus::NotProjectFile;
    summary.Add(outcome);
    const std::string pdf = folder.filePath(QStringLiteral("summary.pdf")).toStdString();
    QVERIFY(SavePlantSummaryPdf(summary, {"Plant Summary", "12/30/2026", FERRAVIX_TEST_DATA "/report_logo.png"}, pdf));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(!pages.contains(QChar(0x2026)), qPrintable(pages));
    const QStringList words = QStringLiteral(
                                  "Project name Company Application Motor power Power unit Best saving against "
                                  "Energy saved (kWh) CO2 saved CO2 unit Status")
                                  .split(QLatin1Char(' '));
    for (const QString& word : words) {
      QVERIFY2(
          pages.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(word)))),
          qPrintable(word + QStringLiteral(" in: ") + pages));
    }
  }
};

QTEST_MAIN(PlantSummaryViewTest)
#include "PlantSummaryViewTest.moc"
