/*
 * Sets up the window program in one function whose locals are the whole of it. Later objects hold
 * on to earlier ones, so the declarations cannot change places freely, and on return the views go
 * before the models and the platform they were built on.
 */
#include "app/DesktopStart.h"

#include <QTimer>

#include "app/CommandLine.h"
#include "core/shell/ProgramModels.h"
#include "core/shell/ReportStepModels.h"
#include "desktop/platform/DesktopPlatform.h"
#include "desktop/report/DesktopReportOutput.h"
#include "desktop/setup/ImagePictureBox.h"
#include "desktop/shell/GuardedApplication.h"
#include "desktop/shell/ProgramViews.h"
#include "desktop/shell/ShellStyle.h"
#include "desktop/shell/TForm1View.h"
#include "desktop/shell/TLOADINGView.h"
#include "render/GraphPictures.h"

namespace fvx {

int RunDesktop(int& argc, char** argv, const CommandLine& commandLine) {
  // Read from a temporary default state: the platform needs the title before the models, which
  // need the platform, can be made.
  const std::string programTitle = ProjectState().ProgramTitle;
  GuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ferravix"));
  QApplication::setOrganizationName(QStringLiteral("Brennivaldatronics"));
  QApplication::setDesktopFileName(QStringLiteral("org.brennivaldatronics.Ferravix"));
  ApplyShellStyle(application);

  TLOADINGView splash;
  splash.ShowNow();
  DesktopPlatform desktop(programTitle);
  ImagePictureBox logoPicture;
  ProgramModels models(desktop.platform, logoPicture, commandLine.Files());
  DesktopReportOutput reportOutput;
  // Answers 0 once the pictures are saved, otherwise the failedPicture of the result.
  ReportStepModels report(models, reportOutput, [&models] {
    const GraphPicturesResult pictures = SaveGraphPictures(models.fanform.Charts, models.state);
    return pictures.ok ? 0 : pictures.failedPicture;
  });
  ProgramViews views(models, report, desktop.windows, desktop.shell, logoPicture);
  splash.close();

  views.MainWindow().show();
  // After the main window's first showing, which reads and writes the store.
  QTimer::singleShot(0, &application, [&desktop] { desktop.registry.StartUpDone(); });
  // Queued for the loop, because a quit called before exec() has no effect.
  if (commandLine.QuitAfterShow()) QTimer::singleShot(0, &application, &QCoreApplication::quit);
  return application.exec();
}

}  // namespace fvx
