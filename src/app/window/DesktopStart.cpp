#include "app/window/DesktopStart.h"

#include <QMessageBox>
#include <QTimer>

#include <exception>

#include "core/shell/ProgramModels.h"
#include "core/shell/ReportStepModels.h"
#include "core/shell/TAboutBox.h"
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

namespace {

int RunWindows(GuardedApplication& application, const DesktopLaunch& launch, const std::string& programTitle) {
  TLOADINGView splash;
  splash.ShowNow();
  DesktopPlatform desktop(programTitle);
  ImagePictureBox logoPicture;
  ProgramModels models(desktop.platform, logoPicture, launch.files);
  DesktopReportOutput reportOutput;
  ReportStepModels report(models, reportOutput, [&models] {
    const GraphPicturesResult pictures = SaveGraphPictures(models.fanform.Charts, models.state);
    return pictures.ok ? 0 : pictures.failedPicture;
  });
  ProgramViews views(models, report, desktop.windows, desktop.shell, logoPicture);
  splash.close();
  // Told before the main window, so that the welcome screen kept on top cannot hide it.
  if (desktop.store.DamagedStoreFound()) {
    desktop.dialogs.Message(MessageKind::Warning, desktop.store.DamagedStoreNotice().toStdString(), MessageButtons::Ok);
  }

  views.MainWindow().show();
  // After the main window's first showing, which reads and writes the store.
  QTimer::singleShot(0, &application, [&desktop] { desktop.registry.EndDeferral(); });
  if (launch.quitAfterShow) QTimer::singleShot(0, &application, &QCoreApplication::quit);
  return application.exec();
}

}  // namespace

int RunDesktop(int& argc, char** argv, const DesktopLaunch& launch) {
  const std::string programTitle = ProjectState().ProgramTitle;
  GuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ferravix"));
  QApplication::setOrganizationName(QStringLiteral("Brennivaldatronics"));
  QApplication::setDesktopFileName(QStringLiteral("org.brennivaldatronics.Ferravix"));
  ApplyShellStyle(application);
  // The about box's handler covers the message loop; an error while the windows are made
  // gets the same box.
  try {
    return RunWindows(application, launch, programTitle);
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QString::fromStdString(programTitle),
                          QString::fromStdString(UnhandledErrorText(error.what())));
    return 1;
  }
}

}  // namespace fvx
