#include "desktop/shell/ProgramViews.h"

#include "core/shell/ProgramModels.h"
#include "desktop/formulas/TFM2View.h"
#include "desktop/formulas/TFMView.h"
#include "desktop/platform/WidgetWindows.h"
#include "desktop/report/TCALCREPView.h"
#include "desktop/setup/TCLGView.h"
#include "desktop/setup/TMULTIPView.h"
#include "desktop/shell/TAPPSEL2View.h"
#include "desktop/shell/TAboutBoxView.h"
#include "desktop/shell/TForm1View.h"
#include "desktop/shell/TGuideItView.h"
#include "desktop/shell/TSaveDialogMsgView.h"
#include "desktop/shell/TWelcView.h"

namespace fvx {

ProgramViews::ProgramViews(ProgramModels& models, WidgetWindows& windows, Shell& shell,
                           const ImagePictureBox& logoPicture)
    : form1_(std::make_unique<TForm1View>(models.form1, shell)) {
  QWidget* main = form1_.get();
  windows.Register(WindowId::TAboutBox, new TAboutBoxView(models.aboutBox, shell, main));
  windows.Register(WindowId::TMULTIP, new TMULTIPView(models.multip, main));
  windows.Register(WindowId::TCALCREP, new TCALCREPView(models.calcrep, main));
  windows.Register(WindowId::TWelc, new TWelcView(models.welc, main));
  windows.Register(WindowId::TCLG, new TCLGView(models.clg, logoPicture, main));
  windows.Register(WindowId::TAPPSEL2, new TAPPSEL2View(models.appsel2, main));
  windows.Register(WindowId::TFM, new TFMView(models.fm, main));
  windows.Register(WindowId::TGuideIt, new TGuideItView(models.guideIt, main));
  windows.Register(WindowId::TFM2, new TFM2View(models.fm2, main));
  windows.Register(WindowId::TSaveDialogMsg, new TSaveDialogMsgView(models.saveDialogMsg, main));
}

ProgramViews::~ProgramViews() = default;

}  // namespace fvx
