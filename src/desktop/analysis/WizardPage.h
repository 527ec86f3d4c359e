#pragma once
// What every page of the wizard window is built from: the wizard model, the bindings that keep
// its widgets current, and the call that tells the window a handler has run.
#include <QWidget>
#include <functional>

#include "desktop/analysis/PageBuilder.h"

namespace fvx {

class TFANFORM;

class WizardPage : public QWidget {
 public:
  WizardPage(TFANFORM& model, Bindings& bindings, std::function<void()> handled, QWidget* parent)
      : QWidget(parent), model_(model), build_(this, bindings), handled_(std::move(handled)) {}

  // Runs a handler of the model, then lets the window show its result.
  template <typename Handler>
  void Run(Handler handler) {
    handler();
    handled_();
  }
  // What a control's change runs: the handler, then the window shows its result.
  template <typename Handler>
  Bindings::Action Runs(Handler handler) {
    return [this, handler] { Run(handler); };
  }
  // Connects a button of the page to a handler of the model.
  template <typename Widget, typename Handler>
  void OnClick(Widget* widget, Handler handler) {
    connect(widget, &Widget::clicked, this, Runs(handler));
  }
  PageBuilder& Builder() { return build_; }

 protected:
  TFANFORM& model_;
  PageBuilder build_;

 private:
  std::function<void()> handled_;
};

}  // namespace fvx
