#include "desktop/platform/WidgetHelp.h"

#include "desktop/platform/HelpWindow.h"
#include "desktop/platform/QtConversions.h"

namespace fvx {

WidgetHelp::WidgetHelp() = default;
WidgetHelp::~WidgetHelp() = default;

void WidgetHelp::ShowTopic(const std::string& topic) {
  if (!window_) window_ = std::make_unique<HelpWindow>();
  window_->ShowTopic(Q(topic));
}

}  // namespace fvx
