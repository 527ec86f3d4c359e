// The plant summary window: a folder estimated in the background into a table with the totals
// at the bottom whatever the sort, a double-click opening that project, Cancel stopping a large
// folder, and the PDF pages with the title, totals and page numbers.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "desktop/summary/PlantSummaryTableModel.h"
#include "desktop/summary/PlantSummaryView.h"
#include "desktop/summary/PortfolioPicture.h"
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

  // The folder summarized in the window shown, every outcome taken into its table.
  static void Summarized(PlantSummaryView& view, const QTemporaryDir& folder) {
    view.show();
    view.Summarize({folder.path().toStdString()});
    QTRY_VERIFY_WITH_TIMEOUT(!view.Running(), 30000);
    QTest::qWait(250);  // the last poll takes what came in
  }

  // A plant of two sites and a project of none: a fan and a fan whose incentive is above the
  // drive's cost in north, a pump in pounds in south.
  static void PlantOfSites(const QTemporaryDir& folder) {
    QDir(folder.path()).mkpath(QStringLiteral("north/hall"));
    QDir(folder.path()).mkpath(QStringLiteral("south"));
    QFile::copy(Data("estimate_worked_example.BFV"), folder.filePath(QStringLiteral("north/hall/fan.BFV")));
    QFile::copy(Data("life_fan_incentive_above_cost.BFV"), folder.filePath(QStringLiteral("north/free.BFV")));
    QFile::copy(Data("estimate_pump_hp_pound_yearly.BFV"), folder.filePath(QStringLiteral("south/pump.BFV")));
    QFile::copy(Data("estimate_fan_static_20.BFV"), folder.filePath(QStringLiteral("top.BFV")));
  }

  static QString PdfText(const QString& pdf, int page = 0) {
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
      arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
  }

  // The section heading of each page.
  static QStringList Sections(const QString& pdf) {
    QStringList sections;
    const QRegularExpression heading(QStringLiteral("^(Totals|Site: \\S+|Projects.*|All projects|Portfolio)\\s*$"),
                                     QRegularExpression::MultilineOption);
    for (int page = 1;; ++page) {
      const QString text = PdfText(pdf, page);
      if (text.isEmpty()) break;
      const QRegularExpressionMatch match = heading.match(text);
      sections << (match.hasMatch() ? match.captured(1).trimmed() : QStringLiteral("?"));
    }
    return sections;
  }

  // Runs `act` on the progress dialog of the painting `paint` starts, once the dialog is up.
  template <typename Act>
  static bool WithProgressDialog(PlantSummaryView& view, Act act, const std::function<void()>& paint) {
    bool seen = false;
    QTimer::singleShot(0, &view, [&] {
      auto* dialog = view.findChild<QProgressDialog*>(QStringLiteral("PaintProgress"));
      seen = dialog && dialog->isVisible();
      if (dialog) act(*dialog);
    });
    paint();
    return seen;
  }

  // `files` that are no project files, enough for a few pages.
  static PlantSummary NoProjects(int files) {
    PlantSummary summary;
    for (int row = 0; row < files; ++row) {
      ProjectOutcome outcome;
      outcome.path = "p" + std::to_string(row);
      outcome.status = SummaryStatus::NotProjectFile;
      summary.Add(outcome);
    }
    return summary;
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
    Summarized(view, folder);
    auto* table = view.findChild<QTableView*>(QStringLiteral("SummaryTable"));
    QAbstractItemModel& model = *table->model();
    QCOMPARE(model.rowCount(), 3 + 2 + 1);  // three projects, a total for $ and one for CHF, the motor power
    QCOMPARE(Cell(model, 5, QStringLiteral("Path")), QStringLiteral("Total"));
    QCOMPARE(Cell(model, 5, QStringLiteral("Power unit")), QStringLiteral("kW"));
    QVERIFY(Cell(model, 5, QStringLiteral("Motor power")).endsWith(QStringLiteral(" HP)")));
    QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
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
    QCOMPARE(Cell(model, 5, QStringLiteral("Path")), QStringLiteral("Total"));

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

  // Names sort as the user's language orders them: "Água" before "apple" before "Zürich", where
  // bytes would put "Zürich" first and "Água" last.
  void textsSortByTheUsersLanguage() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PlantSummary summary;
    for (const char* company : {"Z\xc3\xbcrich", "apple", "\xc3\x81gua"}) {
      ProjectOutcome outcome;
      outcome.path = company;
      outcome.status = SummaryStatus::NotProjectFile;
      outcome.texts.company = company;
      summary.Add(outcome);
    }
    PlantSummaryTableModel model(summary);
    QLocale::setDefault(before);
    for (int c = 0; c < model.columnCount(); ++c) {
      if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Company")) {
        model.sort(c, Qt::AscendingOrder);
      }
    }
    QCOMPARE(Cell(model, 0, QStringLiteral("Company")), QStringLiteral("\u00c1gua"));
    QCOMPARE(Cell(model, 1, QStringLiteral("Company")), QStringLiteral("apple"));
    QCOMPARE(Cell(model, 2, QStringLiteral("Company")), QStringLiteral("Z\u00fcrich"));
  }

  // A click on the rate of return's heading orders the projects by the rate, not by its text: the
  // one that never pays first, the one that costs nothing net after every number, blanks last.
  void theRateOfReturnSortsByItsNumber() {
    QTemporaryDir folder;
    for (const char* name : {"life_fan_short_life.BFV", "life_fan_damper_installed.BFV",
                             "life_fan_vane_installed_only.BFV", "life_fan_incentive_above_cost.BFV",
                             "life_pump_ideal_control_installed.BFV", "life_pump_custom_installed_rise.BFV"}) {
      QFile::copy(Data(name), folder.filePath(QString::fromLatin1(name)));
    }
    PlantSummaryView view({}, {});
    Summarized(view, folder);
    auto* table = view.findChild<QTableView*>(QStringLiteral("SummaryTable"));
    QAbstractItemModel& model = *table->model();
    for (int c = 0; c < model.columnCount(); ++c) {
      if (model.headerData(c, Qt::Horizontal).toString() == QStringLiteral("Internal rate of return (%)")) {
        table->horizontalHeader()->setSortIndicator(c, Qt::AscendingOrder);
      }
    }
    QStringList rates;
    for (int r = 0; r < 6; ++r) rates << Cell(model, r, QStringLiteral("Internal rate of return (%)"));
    QCOMPARE(rates, (QStringList{QStringLiteral("Never"), QStringLiteral("-92.0"), QStringLiteral("128.8"),
                                 QStringLiteral("435.9"), QStringLiteral("Immediately"), QString()}));
    QCOMPARE(Cell(model, 0, QStringLiteral("Saving basis")), QStringLiteral("against the installed control"));
    QCOMPARE(Cell(model, 1, QStringLiteral("Saving basis")), QStringLiteral("against the costliest method"));
  }

  // The filters above the table show only the projects they pass, with their totals; a field that
  // is no number says so and filters nothing.
  void filtersShowTheProjectsTheyPass() {
    QTemporaryDir folder;
    Plant(folder);
    PlantSummaryView view({}, {});
    Summarized(view, folder);
    QAbstractItemModel& model = view.table();
    QCOMPARE(model.rowCount(), 3 + 2 + 1);
    auto* status = view.findChild<QComboBox*>(QStringLiteral("FilterStatus"));
    status->setCurrentIndex(status->findText(QStringLiteral("not a project file")));
    QCOMPARE(model.rowCount(), 1);  // no project estimated: no totals
    QCOMPARE(Cell(model, 0, QStringLiteral("Path")), folder.filePath(QStringLiteral("c broken.BFV")));
    status->setCurrentIndex(0);
    auto* saving = view.findChild<QLineEdit*>(QStringLiteral("FilterSaving"));
    QTest::keyClicks(saving, QStringLiteral("50,000"));
    QCOMPARE(model.rowCount(), 1 + 1 + 1);  // the fan saves $ 80,406, the pump less
    QCOMPARE(Cell(model, 0, QStringLiteral("Best saving")), QStringLiteral("$ 80,406"));
    QCOMPARE(Cell(model, 1, QStringLiteral("Project name")), QStringLiteral("1 project"));
    auto* payback = view.findChild<QLineEdit*>(QStringLiteral("FilterPayback"));
    QTest::keyClicks(payback, QStringLiteral("soon"));
    QCOMPARE(model.rowCount(), 1 + 1 + 1);
    bool said = false;
    for (const QLabel* label : view.findChildren<QLabel*>()) {
      said = said || label->text().contains(QStringLiteral("Largest payback: \"soon\" is not a number"));
    }
    QVERIFY(said);
    saving->clear();
    payback->clear();
    QCOMPARE(model.rowCount(), 3 + 2 + 1);
  }

  // Each folder directly under the one summarized is a site, with its subtotals above the totals
  // and a choice of its own in the site filter.
  void sitesHaveSubtotalsAndAFilter() {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("north/hall"));
    QDir(folder.path()).mkpath(QStringLiteral("south"));
    QFile::copy(Data("estimate_worked_example.BFV"), folder.filePath(QStringLiteral("north/hall/fan.BFV")));
    QFile::copy(Data("estimate_pump_hp_pound_yearly.BFV"), folder.filePath(QStringLiteral("south/pump.BFV")));
    QFile::copy(Data("estimate_fan_static_20.BFV"), folder.filePath(QStringLiteral("top.BFV")));
    PlantSummaryView view({}, {});
    Summarized(view, folder);
    QAbstractItemModel& model = view.table();
    QStringList firstCells;
    for (int r = 3; r < model.rowCount(); ++r) firstCells << Cell(model, r, QStringLiteral("Path"));
    QVERIFY2(
        firstCells.mid(0, 2) == QStringList({QStringLiteral("Site total: north"), QStringLiteral("Site total: south")}),
        qPrintable(firstCells.join(QLatin1Char('|'))));
    QVERIFY(firstCells.contains(QStringLiteral("Total")));
    auto* site = view.findChild<QComboBox*>(QStringLiteral("FilterSite"));
    QCOMPARE(site->count(), 3);
    site->setCurrentIndex(site->findText(QStringLiteral("south")));
    QCOMPARE(Cell(model, 0, QStringLiteral("Path")), folder.filePath(QStringLiteral("south/pump.BFV")));
    QCOMPARE(Cell(model, 1, QStringLiteral("Path")), QStringLiteral("Site total: south"));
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
    bool said = false;
    for (const QLabel* label : view.findChildren<QLabel*>()) {
      said = said || label->text().contains(QStringLiteral(" of 3,000 projects; the totals are of those alone."));
    }
    QVERIFY(said);
  }

  void pdfPagesCarryTitleTotalsAndPageNumbers() {
    QTemporaryDir folder;
    PlantSummary summary = NoProjects(120);
    summary.SetPartial(500);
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
    QVERIFY(!pages.contains(QStringLiteral("Total")));  // no project was estimated
    QCOMPARE(pages.count(QStringLiteral("Partial summary: the run was cancelled after 120 of 500 projects")),
             pages.count(QStringLiteral("Page ")));
  }

  // Painting tells each page before it is painted, and the last when all are; stopped after the
  // first page, nothing is written and the file there stays as it was.
  void aStoppedSaveWritesNothing() {
    QTemporaryDir folder;
    PlantSummary summary = NoProjects(120);
    const QString pdf = folder.filePath(QStringLiteral("summary.pdf"));
    std::vector<std::pair<int, int>> told;
    const auto tell = [&](int painted, int pages) {
      told.emplace_back(painted, pages);
      return true;
    };
    QVERIFY(SavePlantSummaryPdf(summary, {"Plant Summary", "1/3/2027", {}}, pdf.toStdString(), {false, tell}));
    QVERIFY(told.size() > 2);
    for (std::size_t n = 0; n < told.size(); ++n) QCOMPARE(told[n], std::make_pair(int(n), int(told.size() - 1)));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the summary of last week");
    old.close();
    const auto stopAfterFirst = [](int painted, int) { return painted < 1; };
    QVERIFY(
        !SavePlantSummaryPdf(summary, {"Plant Summary", "1/3/2027", {}}, pdf.toStdString(), {false, stopAfterFirst}));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the summary of last week"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("summary.pdf")});
  }

  // The largest totals a plant of 100,000 projects gives print whole, never cut ("$ 213,836,..."),
  // CO2 in kilograms with the pounds beside.
  void pdfFiguresArePrintedWhole() {
    QTemporaryDir folder;
    PlantSummary summary;
    summary.SetRoots({"/plant"});
    for (bool kilograms : {false, true}) {
      ProjectOutcome outcome;
      outcome.path = kilograms ? "/plant/north/kg.BFV" : "/plant/north/lb.BFV";
      outcome.status = SummaryStatus::Ok;
      outcome.texts = {"Project", "Acme", "FAN", "HP", "$", 99999.5, 8760, kilograms};
      EstimatePage page;
      page.weightLabel = kilograms ? "(Kg)" : "(Lbs)";
      page.costList = {{"Variable Speed Drive", "", 1e9}, {"No Speed Control", "", 1e9 + 1.25e11}};
      page.rows = {{"No Speed Control", "", 1.25e11, "0.1 Years", false, "", "", 1.25e12, 9e11, {}}};
      outcome.page = page;
      summary.Add(outcome);
    }
    const std::string pdf = folder.filePath(QStringLiteral("summary.pdf")).toStdString();
    QVERIFY(SavePlantSummaryPdf(summary, {"Plant Summary", "12/30/2026", {}}, pdf, {true, {}}));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QString::fromStdString(pdf), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    // A figure drawn smaller sets its separators so close that the text reader may drop one.
    const QString pages = QString::fromUtf8(text.readAllStandardOutput());
    const QString digits = QString(pages).remove(QLatin1Char(','));
    for (const char* figure : {"$ 250,000,000,000", "2,500,000,000,000", "1,308,233,133,000 (2,884,160,359,664 Lbs)",
                               "149,139.25 (199,999.00 HP)"}) {
      QVERIFY2(digits.contains(QString::fromLatin1(figure).remove(QLatin1Char(','))),
               qPrintable(QString::fromLatin1(figure) + QStringLiteral(" in: ") + pages));
    }
    // On the totals page (the site's subtotal and the plant's total), the site's page and the
    // list of every project.
    QCOMPARE(digits.count(QStringLiteral("$ 250000000000")), 5);
    QVERIFY2(!pages.contains(QChar(0x2026)), qPrintable(pages));
  }

  // Saved through the progress dialog: the totals, each site, the projects of no site, every
  // project in one list only when its box is checked, the portfolio of each currency last.
  void savesThePagesInOrderThroughAProgressDialog() {
    QTemporaryDir folder;
    PlantOfSites(folder);
    PlantSummaryView view({}, {});
    Summarized(view, folder);
    for (bool allRows : {false, true}) {
      view.findChild<QCheckBox*>(QStringLiteral("AllRows"))->setChecked(allRows);
      const QString pdf = folder.filePath(allRows ? QStringLiteral("all.pdf") : QStringLiteral("sites.pdf"));
      QVERIFY(WithProgressDialog(
          view, [](QProgressDialog&) {}, [&] { view.SavePdfTo(pdf); }));
      QStringList expected{QStringLiteral("Totals"), QStringLiteral("Site: north"), QStringLiteral("Site: south"),
                           QStringLiteral("Projects of no site")};
      if (allRows) expected << QStringLiteral("All projects");
      expected << QStringLiteral("Portfolio") << QStringLiteral("Portfolio");
      QCOMPARE(Sections(pdf), expected);
      const QString sites = PdfText(pdf, 2) + PdfText(pdf, 3);
      QVERIFY(sites.contains(QStringLiteral("Site total: north (2 projects)")));
      QCOMPARE(sites.count(QStringLiteral("Borehole pump")), 1);
      QVERIFY(
          PdfText(pdf, expected.size() - 1).contains(QStringLiteral("Yearly saving bought by the net investment ($)")));
    }
  }

  // Cancelled, a save leaves the file that was there as it was; printing paints the same pages.
  void aCancelledSaveLeavesTheOldFileAndPrintingPaintsTheSamePages() {
    QTemporaryDir folder;
    PlantOfSites(folder);
    PlantSummaryView view({}, {});
    Summarized(view, folder);
    const QString pdf = folder.filePath(QStringLiteral("kept.pdf"));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the summary of last week");
    old.close();
    const auto cancel = [](QProgressDialog& dialog) {
      QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
    };
    QVERIFY(WithProgressDialog(view, cancel, [&] { view.SavePdfTo(pdf); }));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the summary of last week"));
    QVERIFY(!QDir(folder.path()).entryList(QDir::Files).join(QLatin1Char(' ')).contains(QStringLiteral(".pdf.")));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    printer.setPageOrientation(QPageLayout::Landscape);
    QVERIFY(WithProgressDialog(
        view, [](QProgressDialog&) {}, [&] { view.PrintTo(printer); }));
    QCOMPARE(Sections(printed).first(), QStringLiteral("Totals"));
    QCOMPARE(Sections(printed).last(), QStringLiteral("Portfolio"));
  }

  // The portfolio tab draws a curve per currency once the run has ended, and follows the filter.
  void thePortfolioFollowsTheRunAndTheFilter() {
    QTemporaryDir folder;
    PlantOfSites(folder);
    PlantSummaryView view({}, {});
    auto* picture = view.findChild<PortfolioPicture*>(QStringLiteral("PortfolioPicture"));
    QVERIFY(picture != nullptr);
    QVERIFY(view.findChild<QTabWidget*>(QStringLiteral("SummaryTabs"))->indexOf(picture) >= 0);
    Summarized(view, folder);
    QCOMPARE(picture->Charts().size(), std::size_t{2});  // dollars, pounds
    QCOMPARE(picture->Charts()[0].series[0].points.size(), std::size_t{1 + 3});
    // The fan whose incentive is above its cost pays back at once: the curve starts left of 0.
    QVERIFY(picture->Charts()[0].series[0].points[1].x < 0);
    auto* site = view.findChild<QComboBox*>(QStringLiteral("FilterSite"));
    site->setCurrentIndex(site->findText(QStringLiteral("south")));
    QCOMPARE(picture->Charts().size(), std::size_t{1});
    QVERIFY(QString::fromStdString(picture->Charts()[0].title[0]).endsWith(QStringLiteral("(\u00a3)")));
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
