#pragma once
// The help window: topics by name ("HLP_CONTENTS", "STEP1", ... "FORMULAS").
#include <string>

namespace fvx {

class Help {
 public:
  virtual ~Help() = default;
  virtual void ShowTopic(const std::string& topic) = 0;
};

}  // namespace fvx
