/*
 * Creates the main window and the about box at once and registers functions that build the other
 * dialogs when called. The functions hold pointers to the models and to the main window, which
 * becomes the parent of what they create. The wizard takes extra assembly: it receives a report
 * page and an event filter that runs the report's show handler ahead of its own.
 */
#include "desktop/shell/ProgramViews.h"

#include <QEvent>

#include "core/shell/ProgramModels.h"
#include "core/shell/ReportStepModels.h"
#include "desktop/analysis/TFANFORMView.h"
#include "desktop/analysis/TGRSELView.h"
#include "desktop/formulas/TFM2View.h"
#include "desktop/formulas/TFMView.h"
#include "desktop/platform/WidgetWindows.h"
#include "desktop/report/ReportPage.h"
#include "desktop/report/TCALCREPView.h"
#include "desktop/report/TEMAILREPORTView.h"
#include "desktop/setup/TCLGView.h"
#include "desktop/setup/TMULTIPView.h"
#include "desktop/shell/TAPPSEL2View.h"
#include "desktop/shell/TAboutBoxView.h"
#include "desktop/shell/TForm1View.h"
#include "desktop/shell/TGuideItView.h"
#include "desktop/shell/TSaveDialogMsgView.h"
#include "desktop/shell/TWelcView.h"

namespace fvx {
namespace {

// Runs the report step's show handler before the wizard's own show, whose refresh then shows
// the report page as the handler left it.
class ReportShowHook : public QObject {
 public:
  ReportShowHook(ReportActions& actions, QObject* wizard) : QObject(wizard), actions_(actions) {
    // The wizard is both the watched object and the parent, so the filter lives exactly as long as
    // what it watches.
    wizard->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt calls an event filter before the watched object's own event handling, which puts this
    // call ahead of the wizard's showEvent.
    if (event->type() == QEvent::Show) actions_.FormShow();
    // The base returns false, so the event still travels on to the wizard.
    return QObject::eventFilter(watched, event);
  }

 private:
  ReportActions& actions_;
};

TFANFORMView* MakeWizard(ProgramModels& models, ReportStepModels& report, QWidget* parent) {
  auto* view = new TFANFORMView(models.fanform, models.state, models.platform, parent);
  view->SetReportContent(new ReportPage(report.reportActions, models.fanform));
  // The pointer is not kept because the wizard, as parent, deletes the hook.
  new ReportShowHook(report.reportActions, view);
  return view;
}

}  // namespace

ProgramViews::ProgramViews(ProgramModels& models, ReportStepModels& report, WidgetWindows& windows, Shell& shell,
                           const ImagePictureBox& logoPicture)
    : form1_(std::make_unique<TForm1View>(models.form1, shell)) {
  QWidget* main = form1_.get();
  // The functions below copy these pointers and run after the constructor's parameters are gone,
  // so the objects behind them must outlive the registrations.
  ProgramModels* m = &models;
  const ImagePictureBox* logo = &logoPicture;
  ReportStepModels* r = &report;
  // The about box is made now: making it installs the handler of unhandled errors.
  auto* about = new TAboutBoxView(m->aboutBox, shell, main);
  // Returns the same dialog on every call, unlike the entries below, which create a new one per
  // call.
  windows.Register(WindowId::TAboutBox, [about] { return about; });
  windows.Register(WindowId::TMULTIP, [m, main] { return new TMULTIPView(m->multip, main); });
  windows.Register(WindowId::TFANFORM, [m, r, main] { return MakeWizard(*m, *r, main); });
  windows.Register(WindowId::TCALCREP, [m, main] { return new TCALCREPView(m->calcrep, main); });
  windows.Register(WindowId::TWelc, [m, main] { return new TWelcView(m->welc, main); });
  windows.Register(WindowId::TCLG, [m, logo, main] { return new TCLGView(m->clg, *logo, main); });
  windows.Register(WindowId::TAPPSEL2, [m, main] { return new TAPPSEL2View(m->appsel2, main); });
  // fm() is called when the window is built, not at registration; the same holds for fm2() below.
  windows.Register(WindowId::TFM, [m, main] { return new TFMView(m->fm(), main); });
  windows.Register(WindowId::TGRSEL, [m, main] { return new TGRSELView(m->grsel, m->state, main); });
  windows.Register(WindowId::TGuideIt, [m, main] { return new TGuideItView(m->guideIt, main); });
  windows.Register(WindowId::TEMAILREPORT, [r, main] { return new TEMAILREPORTView(r->emailReport, main); });
  windows.Register(WindowId::TFM2, [m, main] { return new TFM2View(m->fm2(), main); });
  windows.Register(WindowId::TSaveDialogMsg, [m, main] { return new TSaveDialogMsgView(m->saveDialogMsg, main); });
}

// Defined here because deleting the main window needs the complete TForm1View, which the header
// only declares.
ProgramViews::~ProgramViews() = default;

}  // namespace fvx
