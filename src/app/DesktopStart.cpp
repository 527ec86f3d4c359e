#include "app/DesktopStart.h"

#include <QTimer>

#include "app/CommandLine.h"
#include "core/shell/ProgramModels.h"
#include "desktop/platform/DesktopPlatform.h"
#include "desktop/platform/QtConversions.h"
#include "desktop/setup/ImagePictureBox.h"
#include "desktop/shell/GuardedApplication.h"
#include "desktop/shell/ProgramViews.h"
#include "desktop/shell/ShellStyle.h"
#include "desktop/shell/TForm1View.h"
#include "desktop/shell/TLOADINGView.h"

namespace fvx {

int RunDesktop(int& argc, char** argv, const CommandLine& commandLine) {
  const std::string programTitle = ProjectState().ProgramTitle;
  GuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ferravix"));
  QApplication::setOrganizationName(QStringLiteral("Brennivaldatronics"));
  QApplication::setApplicationDisplayName(Q(programTitle));
  QApplication::setDesktopFileName(QStringLiteral("org.brennivaldatronics.Ferravix"));
  ApplyShellStyle(application);

  TLOADINGView splash;
  splash.ShowNow();
  DesktopPlatform desktop(programTitle);
  ImagePictureBox logoPicture;
  ProgramModels models(desktop.platform, logoPicture, commandLine.Files());
  ProgramViews views(models, desktop.windows, desktop.shell, logoPicture);
  splash.close();

  views.MainWindow().show();
  if (commandLine.QuitAfterShow()) QTimer::singleShot(0, &application, &QCoreApplication::quit);
  return application.exec();
}

}  // namespace fvx
