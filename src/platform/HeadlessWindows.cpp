/*
 * Keeps one handler per window, a later one replacing the earlier, and runs it within ShowModal.
 */
#include "platform/HeadlessWindows.h"

#include <utility>

namespace fvx {

void HeadlessWindows::SetShowHandler(WindowId window, ShowHandler handler) { handlers_[window] = std::move(handler); }

ModalResult HeadlessWindows::ShowModal(WindowId window) {
  const auto found = handlers_.find(window);
  // Calling an empty std::function would throw, so it counts as no handler.
  return found == handlers_.end() || !found->second ? ModalResult::None : found->second();
}

}  // namespace fvx
