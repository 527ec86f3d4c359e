#pragma once
// Modal windows without a screen: "showing" one runs the show handler registered for it and
// returns at once with the handler's answer; a window without a handler closes with None.
#include <functional>
#include <map>

#include "core/platform/Windows.h"

namespace fvx {

class HeadlessWindows : public Windows {
 public:
  using ShowHandler = std::function<ModalResult()>;
  void SetShowHandler(WindowId window, ShowHandler handler);
  ModalResult ShowModal(WindowId window) override;

 private:
  std::map<WindowId, ShowHandler> handlers_;
};

}  // namespace fvx
