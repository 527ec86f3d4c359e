/*
 * Creates the help window on demand and passes topics to it.
 */
#include "desktop/platform/WidgetHelp.h"

#include "desktop/platform/HelpWindow.h"
#include "render/QtConversions.h"

namespace fvx {

WidgetHelp::WidgetHelp() = default;
WidgetHelp::~WidgetHelp() { delete window_.data(); }
HelpWindow* WidgetHelp::Window() const { return window_.data(); }

void WidgetHelp::ShowTopic(const std::string& topic) {
  // The QPointer reads null again once an owner has deleted the window, so a new one is made.
  if (!window_) window_ = new HelpWindow;
  window_->ShowTopic(Q(topic));
}

}  // namespace fvx
