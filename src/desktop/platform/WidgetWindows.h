#pragma once
// Showing a window modally: each window id maps to its view, created once at start-up.
#include <map>

#include "core/platform/Windows.h"

class QDialog;

namespace fvx {

class Dialogs;

class WidgetWindows : public Windows {
 public:
  explicit WidgetWindows(Dialogs& dialogs) : dialogs_(dialogs) {}

  void Register(WindowId window, QDialog* view);
  // The view's exec(); a view closes with done(ModalResult), and reject() (Esc, close box) is Cancel.
  ModalResult ShowModal(WindowId window) override;

 private:
  Dialogs& dialogs_;
  std::map<WindowId, QDialog*> views_;
};

}  // namespace fvx
