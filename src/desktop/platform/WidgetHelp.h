#pragma once
// Help topics shown in the program's help window, created when first asked for.
#include <QPointer>

#include "core/platform/Help.h"

namespace fvx {

class HelpWindow;

class WidgetHelp : public Help {
 public:
  WidgetHelp();
  ~WidgetHelp() override;
  void ShowTopic(const std::string& topic) override;
  HelpWindow* Window() const;

 private:
  // Owned by the window it was last asked from, which may delete it first.
  QPointer<HelpWindow> window_;
};

}  // namespace fvx
