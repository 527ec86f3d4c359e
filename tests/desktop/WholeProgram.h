#pragma once
// The desktop program as its start-up builds it, on the real desktop platform: every model, the
// report step and every view, with the settings the main window's first showing loads (without
// them every curve value is 0, which the wizard rightly warns of in a box of its own).
#include <QAction>
#include <QString>

#include "core/shell/ProgramModels.h"
#include "core/shell/ReportStepModels.h"
#include "desktop/platform/DesktopPlatform.h"
#include "desktop/setup/ImagePictureBox.h"
#include "desktop/shell/ProgramViews.h"
#include "desktop/shell/TForm1View.h"
#include "render/ReportFileOutput.h"

namespace fvx::test {

struct WholeProgram {
  WholeProgram() { models.multip.Load_OPT2(); }
  DesktopPlatform desktop{"Brennivaldatronics Ferravix"};
  ImagePictureBox logo;
  ProgramModels models{desktop.platform, logo, {}};
  ReportFileOutput output;
  ReportStepModels report{models, output, [] { return 0; }};
  ProgramViews views{models, report, desktop.windows, desktop.shell, logo};
  QAction* Action(const char* name) { return views.MainWindow().findChild<QAction*>(QString::fromLatin1(name)); }
};

}  // namespace fvx::test
