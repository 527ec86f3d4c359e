#include "desktop/shell/ProgramViews.h"

#include "core/shell/ProgramModels.h"
#include "core/shell/ReportStepModels.h"
#include "desktop/analysis/TFANFORMView.h"
#include "desktop/analysis/TGRSELView.h"
#include "desktop/formulas/TFM2View.h"
#include "desktop/formulas/TFMView.h"
#include "desktop/platform/WidgetWindows.h"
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

ProgramViews::ProgramViews(ProgramModels& models, ReportStepModels& report, WidgetWindows& windows, Shell& shell,
                           const ImagePictureBox& logoPicture)
    : form1_(std::make_unique<TForm1View>(models.form1, shell)) {
  QWidget* main = form1_.get();
  ProgramModels* m = &models;
  const ImagePictureBox* logo = &logoPicture;
  ReportStepModels* r = &report;
  // The about box is made now: making it installs the handler of unhandled errors.
  auto* about = new TAboutBoxView(m->aboutBox, shell, main);
  windows.Register(WindowId::TAboutBox, [about] { return about; });
  windows.Register(WindowId::TMULTIP, [m, main] { return new TMULTIPView(m->multip, main); });
  windows.Register(WindowId::TFANFORM, [m, main] { return new TFANFORMView(m->fanform, m->state, m->platform, main); });
  windows.Register(WindowId::TCALCREP, [m, main] { return new TCALCREPView(m->calcrep, main); });
  windows.Register(WindowId::TWelc, [m, main] { return new TWelcView(m->welc, main); });
  windows.Register(WindowId::TCLG, [m, logo, main] { return new TCLGView(m->clg, *logo, main); });
  windows.Register(WindowId::TAPPSEL2, [m, main] { return new TAPPSEL2View(m->appsel2, main); });
  windows.Register(WindowId::TFM, [m, main] { return new TFMView(m->fm, main); });
  windows.Register(WindowId::TGRSEL, [m, main] { return new TGRSELView(m->grsel, m->state, main); });
  windows.Register(WindowId::TGuideIt, [m, main] { return new TGuideItView(m->guideIt, main); });
  windows.Register(WindowId::TEMAILREPORT, [r, main] { return new TEMAILREPORTView(r->emailReport, main); });
  windows.Register(WindowId::TFM2, [m, main] { return new TFM2View(m->fm2, main); });
  windows.Register(WindowId::TSaveDialogMsg, [m, main] { return new TSaveDialogMsgView(m->saveDialogMsg, main); });
}

ProgramViews::~ProgramViews() = default;

}  // namespace fvx
