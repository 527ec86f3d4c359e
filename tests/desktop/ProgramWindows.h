/*
 * Builds the desktop program's windows on demand, by name, over one set of models that run on a
 * fake platform, so a test can walk them without the real program. The models are constructed
 * first, on the fake platform and the logo box, and the report models on top of them; Make then
 * picks one window and wires it to those shared objects. A change one window makes in a model is
 * therefore there for the next window made from the same struct. DesignedSizes is keyed by the
 * same names that Make accepts, so a new window needs an entry in both.
 */
#pragma once
// Every window of the desktop program over the program's models on the fake platform, made by
// name, for the tests that walk all of them.
#include <QDialog>
#include <QString>

#include <functional>
#include <map>
#include <memory>

#include "core/dutylog/MeasuredDutyImport.h"
#include "core/shell/ProgramModels.h"
#include "core/shell/ReportStepModels.h"
#include "desktop/analysis/MeasuredDutyImportView.h"
#include "desktop/analysis/TFANFORMView.h"
#include "desktop/analysis/TGRSELView.h"
#include "desktop/formulas/TFM2View.h"
#include "desktop/formulas/TFMView.h"
#include "desktop/report/ReportPage.h"
#include "desktop/report/TCALCREPView.h"
#include "desktop/report/TEMAILREPORTView.h"
#include "desktop/setup/ImagePictureBox.h"
#include "desktop/setup/TCLGView.h"
#include "desktop/setup/TMULTIPView.h"
#include "desktop/shell/TAPPSEL2View.h"
#include "desktop/shell/TAboutBoxView.h"
#include "desktop/shell/TGuideItView.h"
#include "desktop/shell/TSaveDialogMsgView.h"
#include "desktop/shell/TWelcView.h"
#include "desktop/summary/PlantSummaryView.h"
#include "render/ReportFileOutput.h"
#include "support/FakePlatform.h"

namespace fvx::test {

struct ProgramWindows {
  ProgramWindows() {
    // The project is set to a fan application and the wizard model filled with its defaults here,
    // before Make can build a window over either.
    models.state.ApplicationCode = ApplicationCode::Fan;
    models.fanform.set_default_values();
  }

  // The designed size each window opens with where the screen has room for it.
  static const std::map<QString, QSize>& DesignedSizes() {
    // An entry of {} is a default QSize, which is -1 x -1 and fails isValid(), so a test can tell
    // "no fixed size" from a real one such as 570 x 440.
    static const std::map<QString, QSize> sizes{
        {QStringLiteral("TWelc"), {570, 440}},
        {QStringLiteral("TAPPSEL2"), {296, 258}},
        {QStringLiteral("TGuideIt"), {625, 369}},
        {QStringLiteral("TSaveDialogMsg"), {464, 111}},
        {QStringLiteral("TAboutBox"), {500, 338}},
        {QStringLiteral("TMULTIP"), {690, 472}},
        {QStringLiteral("TCLG"), {357, 167}},
        {QStringLiteral("TFM"), {775, 508}},
        {QStringLiteral("TFM2"), {775, 508}},
        {QStringLiteral("TCALCREP"), {665, 396}},
        {QStringLiteral("TEMAILREPORT"), {466, 271}},
        {QStringLiteral("TFANFORM"), {860, 600}},
        {QStringLiteral("TGRSEL"), {}},
        {QStringLiteral("MeasuredDutyImport"), {}},
        {QStringLiteral("PlantSummary"), {1100, 600}},
    };
    return sizes;
  }

  // Only the factory of the requested name runs, and the caller owns the dialog it returns. The
  // window is built over objects this struct owns, so let the window go before the struct.
  std::unique_ptr<QDialog> Make(const QString& name) {
    const std::map<QString, std::function<QDialog*()>> make{
        {QStringLiteral("TWelc"), [this] { return new TWelcView(models.welc); }},
        {QStringLiteral("TAPPSEL2"), [this] { return new TAPPSEL2View(models.appsel2); }},
        {QStringLiteral("TGuideIt"), [this] { return new TGuideItView(models.guideIt); }},
        {QStringLiteral("TSaveDialogMsg"), [this] { return new TSaveDialogMsgView(models.saveDialogMsg); }},
        {QStringLiteral("TAboutBox"), [this] { return new TAboutBoxView(models.aboutBox, fake.shell); }},
        {QStringLiteral("TMULTIP"), [this] { return new TMULTIPView(models.multip); }},
        {QStringLiteral("TCLG"), [this] { return new TCLGView(models.clg, logo); }},
        {QStringLiteral("TFM"), [this] { return new TFMView(models.fm()); }},
        {QStringLiteral("TFM2"), [this] { return new TFM2View(models.fm2()); }},
        {QStringLiteral("TCALCREP"), [this] { return new TCALCREPView(models.calcrep); }},
        {QStringLiteral("TEMAILREPORT"), [this] { return new TEMAILREPORTView(report.emailReport); }},
        {QStringLiteral("TGRSEL"), [this] { return new TGRSELView(models.grsel, models.state); }},
        {QStringLiteral("MeasuredDutyImport"),
         [this] {
           // Each call replaces the import model and destroys the previous one, so an earlier
           // import window must be gone before a second is made.
           dutyImport = std::make_unique<MeasuredDutyImport>(models.fanform, models.state, fake.dialogs);
           return new MeasuredDutyImportView(*dutyImport, models.state);
         }},
        {QStringLiteral("PlantSummary"), [] { return new PlantSummaryView({}, {}); }},
        {QStringLiteral("TFANFORM"),
         [this] {
           auto* wizard = new TFANFORMView(models.fanform, models.state, models.platform);
           // The report page is handed over in a second step because it needs the report actions,
           // which the wizard's constructor does not take.
           wizard->SetReportContent(new ReportPage(report.reportActions, models.fanform));
           return wizard;
         }},
    };
    // An unknown name makes at() throw std::out_of_range instead of returning an empty pointer.
    return std::unique_ptr<QDialog>(make.at(name)());
  }

  FakePlatform fake;
  ImagePictureBox logo;
  // Members are initialised in the order they are declared: the models need the platform and the
  // logo above them, and the report models below need both the models and the output.
  ProgramModels models{fake.platform, logo, {}};
  ReportFileOutput output;
  ReportStepModels report{models, output, [] { return 0; }};
  // The import dialog is made by the System Data page each time it opens.
  std::unique_ptr<MeasuredDutyImport> dutyImport;
};

}  // namespace fvx::test
