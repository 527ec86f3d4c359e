#pragma once
// Help topics shown in the program's help window, created when first asked for.
#include <memory>

#include "core/platform/Help.h"

namespace fvx {

class HelpWindow;

class WidgetHelp : public Help {
 public:
  WidgetHelp();
  ~WidgetHelp() override;
  void ShowTopic(const std::string& topic) override;
  HelpWindow* Window() const { return window_.get(); }

 private:
  std::unique_ptr<HelpWindow> window_;
};

}  // namespace fvx
