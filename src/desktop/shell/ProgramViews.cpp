#include "desktop/shell/ProgramViews.h"

#include "core/shell/ProgramModels.h"
#include "desktop/platform/WidgetWindows.h"
#include "desktop/shell/TAPPSEL2View.h"
#include "desktop/shell/TAboutBoxView.h"
#include "desktop/shell/TForm1View.h"
#include "desktop/shell/TGuideItView.h"
#include "desktop/shell/TSaveDialogMsgView.h"
#include "desktop/shell/TWelcView.h"

namespace fvx {

ProgramViews::ProgramViews(ProgramModels& models, WidgetWindows& windows, Shell& shell)
    : form1_(std::make_unique<TForm1View>(models.form1, shell)) {
  QWidget* main = form1_.get();
  windows.Register(WindowId::TAboutBox, new TAboutBoxView(models.aboutBox, shell, main));
  windows.Register(WindowId::TWelc, new TWelcView(models.welc, main));
  windows.Register(WindowId::TAPPSEL2, new TAPPSEL2View(models.appsel2, main));
  windows.Register(WindowId::TGuideIt, new TGuideItView(models.guideIt, main));
  windows.Register(WindowId::TSaveDialogMsg, new TSaveDialogMsgView(models.saveDialogMsg, main));
}

ProgramViews::~ProgramViews() = default;

}  // namespace fvx
