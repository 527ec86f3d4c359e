#pragma once
// Help without a screen: there is no window to show a topic in, so asking for one does nothing.
#include "core/platform/Help.h"

namespace fvx {

class HeadlessHelp : public Help {
 public:
  void ShowTopic(const std::string&) override {}
};

}  // namespace fvx
