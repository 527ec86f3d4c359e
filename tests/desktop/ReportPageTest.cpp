// The wizard's Report page over the report actions: the seven formats in order, the pictures and
// link labels running their actions, the format chosen for the export, and the carbon check box.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "core/analysis/TFANFORM.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/report/ReportActions.h"
#include "core/report/ReportOutput.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "desktop/report/ReportPage.h"
#include "support/FakePlatform.h"

using namespace fvx;

namespace {

// Stands in for the real report output: previews and prints are only counted, and an export
// reports success without writing a file.
struct CountingOutput : ReportOutput {
  bool Export(ExportFormat, const PreparedReport&, const std::string&) override { return true; }
  void Preview(const PreparedReport&) override { ++previews; }
  void Print(const PreparedReport&) override { ++prints; }
  int previews = 0;
  int prints = 0;
};

}  // namespace

class ReportPageTest : public QObject {
  Q_OBJECT

 private:
  test::FakePlatform fake;
  ProjectState state;
  ParameterTable parameters;
  CountingOutput output;
  // Held by pointer so that init can build them anew for each test function, each on top of those
  // before it: the wizard takes the setup, the page takes the actions and the wizard.
  std::unique_ptr<TMULTIP> setup;
  std::unique_ptr<TFANFORM> wizard;
  std::unique_ptr<ReportActions> actions;
  std::unique_ptr<ReportPage> page;

 private slots:
  // Qt Test runs this before every test function. The parameters are registered before the setup
  // and the wizard, which both take the table, are constructed.
  void init() {
    state.TempDir = fake.system.tempPath;
    RegisterParameters(parameters, state, fake.platform);
    setup = std::make_unique<TMULTIP>(state, parameters, fake.platform);
    wizard = std::make_unique<TFANFORM>(state, parameters, *setup, fake.platform);
    actions = std::make_unique<ReportActions>(
        state, fake.platform, output, [] { return ReportSources{}; }, [] { return 0; });
    page = std::make_unique<ReportPage>(*actions, *wizard);
  }
  // Runs after every test function and takes the objects down in the reverse of the order init
  // built them, so none outlives what it was built on. The table and the state are emptied last.
  void cleanup() {
    page.reset();
    actions.reset();
    wizard.reset();
    setup.reset();
    parameters = ParameterTable{};
    state = ProjectState{};
    fake.dialogs.fileRequests.clear();
  }

  void listsTheSevenFormatsInOrder() {
    auto* list = page->findChild<QComboBox*>(QStringLiteral("ExportSelection"));
    QVERIFY(list);
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    QCOMPARE(
        items,
        (QStringList{QStringLiteral("PDF Format (Adobe Acrobat Reader)"), QStringLiteral("RTF Format (Word)"),
                     QStringLiteral("HTML Format (Web browser)"), QStringLiteral("Gif (Graphics Interchange Format)"),
                     QStringLiteral("Bmp (Bitmap Format)"), QStringLiteral("JPEG (File Interchange Format)"),
                     QStringLiteral("Tiff (Tagged Image File Format)")}));
    QCOMPARE(list->currentIndex(), 0);
  }

  void picturesAndLinksRunTheirActions() {
    page->findChild<QToolButton*>(QStringLiteral("preview"))->click();
    // Emitting the label's signal stands in for a click on its link text, which would need the
    // exact position of the words.
    emit page->findChild<QLabel*>(QStringLiteral("previewLink"))->linkActivated(QStringLiteral("#"));
    page->findChild<QToolButton*>(QStringLiteral("print"))->click();
    emit page->findChild<QLabel*>(QStringLiteral("mailLink"))->linkActivated(QStringLiteral("#"));
    // One preview comes from the picture and one from the link, which makes two; the mail link
    // asks the fake platform for the e-mail window instead.
    QCOMPARE(output.previews, 2);
    QCOMPARE(output.prints, 1);
    QCOMPARE(fake.windows.shown, std::vector<WindowId>{WindowId::TEMAILREPORT});
    QVERIFY(page->findChild<QLabel*>(QStringLiteral("previewLink"))
                ->text()
                .contains(QStringLiteral("View Energy Estimation Report")));
  }

  void exportUsesTheChosenFormat() {
    auto* list = page->findChild<QComboBox*>(QStringLiteral("ExportSelection"));
    list->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it. Index 2 is the third entry, HTML, hence the .html name proposed below.
    emit list->activated(2);
    page->findChild<QToolButton*>(QStringLiteral("export"))->click();
    QCOMPARE(fake.dialogs.fileRequests.size(), std::size_t(1));
    QCOMPARE(fake.dialogs.fileRequests[0].fileName, std::string("BFVQ_Project.html"));
  }

  void carbonCheckBoxWritesTheProjectField() {
    auto* box = page->findChild<QCheckBox*>(QStringLiteral("CBFP_SELECT"));
    QCOMPARE(box->text(), QStringLiteral("Include Carbon Footprint"));
    box->click();
    // The field holds the box as text: the first click checks it and writes "1", the second clears
    // it and writes "0".
    QCOMPARE(wizard->A175.text, std::string("1"));
    box->click();
    QCOMPARE(wizard->A175.text, std::string("0"));
  }
};

QTEST_MAIN(ReportPageTest)
#include "ReportPageTest.moc"
