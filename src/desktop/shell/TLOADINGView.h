#pragma once
// The splash window: borderless, centred, one picture, painted at once when shown.
#include <QSplashScreen>

namespace fvx {

class TLOADINGView : public QSplashScreen {
  Q_OBJECT

 public:
  TLOADINGView();
  // Shows the window and paints it before start-up goes on.
  void ShowNow();
};

}  // namespace fvx
