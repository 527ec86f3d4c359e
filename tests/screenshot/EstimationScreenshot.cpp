// Makes the README's picture of the Energy Estimation page: the desktop program started with a
// project on its command line, as `ferravix PROJECT.BFV` starts, then the wizard's estimation
// tab grabbed into a PNG file. Usage: estimation_screenshot PROJECT.BFV OUTPUT.png
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

#include "core/analysis/TFANFORM.h"
#include "core/shell/ProgramModels.h"
#include "core/shell/ReportStepModels.h"
#include "desktop/analysis/TFANFORMView.h"
#include "desktop/platform/DesktopPlatform.h"
#include "desktop/report/DesktopReportOutput.h"
#include "desktop/setup/ImagePictureBox.h"
#include "desktop/shell/GuardedApplication.h"
#include "desktop/shell/ProgramViews.h"
#include "desktop/shell/ShellStyle.h"
#include "desktop/shell/TForm1View.h"

using namespace fvx;

namespace {

// Once the wizard is up, shows its estimation tab as a click on the tab does, grabs the window
// and closes it; the exit code tells whether the picture was written.
void GrabEstimationWhenShown(QWidget& mainWindow, const QString& output, int& exitCode) {
  auto* timer = new QTimer(&mainWindow);
  QObject::connect(timer, &QTimer::timeout, &mainWindow, [&mainWindow, output, &exitCode, timer] {
    auto* wizard = mainWindow.findChild<TFANFORMView*>();
    if (wizard == nullptr || !wizard->isVisible()) return;
    timer->stop();
    wizard->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(TFANFORM::PageEstimation);
    QCoreApplication::processEvents();
    exitCode = wizard->grab().save(output, "PNG") ? 0 : 1;
    wizard->reject();
    mainWindow.close();
  });
  timer->start(50);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: estimation_screenshot PROJECT.BFV OUTPUT.png\n", stderr);
    return 2;
  }
  const std::string programTitle = ProjectState().ProgramTitle;
  GuardedApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ferravix"));
  QApplication::setOrganizationName(QStringLiteral("Brennivaldatronics"));
  ApplyShellStyle(application);
  DesktopPlatform desktop(programTitle);
  ImagePictureBox logoPicture;
  ProgramModels models(desktop.platform, logoPicture, {argv[1]});
  DesktopReportOutput reportOutput;
  ReportStepModels report(models, reportOutput, [] { return 0; });
  ProgramViews views(models, report, desktop.windows, desktop.shell, logoPicture);
  int exitCode = 1;
  GrabEstimationWhenShown(views.MainWindow(), QString::fromLocal8Bit(argv[2]), exitCode);
  views.MainWindow().show();
  application.exec();
  if (exitCode != 0) std::fprintf(stderr, "estimation_screenshot: %s was not written.\n", argv[2]);
  return exitCode;
}
