/*
 * Shows a splash picture and forces it onto the screen without waiting for the event loop to run.
 */
#include "desktop/shell/TLOADINGView.h"

#include <QApplication>

#include "desktop/shell/ShellResources.h"

namespace fvx {

TLOADINGView::TLOADINGView() : QSplashScreen(ShellPicture(QStringLiteral("splash"), QSize(570, 180))) {
  setObjectName(QStringLiteral("TLOADING"));
}

void TLOADINGView::ShowNow() {
  show();
  repaint();
  QApplication::processEvents();
}

}  // namespace fvx
