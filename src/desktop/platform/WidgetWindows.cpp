#include "desktop/platform/WidgetWindows.h"

#include <QDialog>

#include "core/platform/Dialogs.h"
#include "core/shell/HelpWindowTexts.h"

namespace fvx {

void WidgetWindows::Register(WindowId window, QDialog* view) { views_[window] = view; }

ModalResult WidgetWindows::ShowModal(WindowId window) {
  const auto found = views_.find(window);
  if (found == views_.end()) {
    dialogs_.Message(MessageKind::Information, HelpWindowTexts().Text(help_text::WindowMissing),
                     MessageButtons::Ok);
    return ModalResult::Cancel;
  }
  const int code = found->second->exec();
  if (code <= static_cast<int>(ModalResult::None) || code > static_cast<int>(ModalResult::Abort)) {
    return ModalResult::Cancel;
  }
  return static_cast<ModalResult>(code);
}

}  // namespace fvx
