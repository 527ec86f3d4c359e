#pragma once
// Showing a window modally: each window id maps to its view. A view is made when its window is
// first shown and then kept for the run, so start-up pays only for the main window; the models
// behind the views all exist from start-up on.
#include <functional>
#include <map>
#include <memory>

#include "core/platform/Windows.h"

class QDialog;

namespace fvx {

class Dialogs;

class WidgetWindows : public Windows {
 public:
  explicit WidgetWindows(Dialogs& dialogs) : dialogs_(dialogs) {}

  using ViewFactory = std::function<QDialog*()>;
  // `create` makes the view (owned by its parent window) the first time it is needed.
  void Register(WindowId window, ViewFactory create);
  // The view's exec(); a view closes with done(ModalResult), and reject() (Esc, close box) is Cancel.
  ModalResult ShowModal(WindowId window) override;

 private:
  Dialogs& dialogs_;
  struct Entry {
    ViewFactory create;
    QDialog* view = nullptr;
  };
  std::map<WindowId, Entry> views_;
};

}  // namespace fvx
