/*
 * Looks up a window's entry, makes its view on the first showing, runs it and turns the exit code
 * into a ModalResult.
 */
#include "desktop/platform/WidgetWindows.h"

#include <QDialog>

#include "core/platform/Dialogs.h"
#include "core/shell/HelpWindowTexts.h"

namespace fvx {

void WidgetWindows::Register(WindowId window, ViewFactory create) { views_[window] = Entry{std::move(create)}; }

ModalResult WidgetWindows::ShowModal(WindowId window) {
  const auto found = views_.find(window);
  if (found == views_.end()) {
    dialogs_.Message(MessageKind::Information, HelpWindowTexts().Text(help_text::WindowMissing), MessageButtons::Ok);
    return ModalResult::Cancel;
  }
  Entry& entry = found->second;
  if (!entry.view) entry.view = entry.create();
  const int code = entry.view->exec();
  // None and codes outside the range up to Abort become Cancel, so a caller never gets None back.
  if (code <= static_cast<int>(ModalResult::None) || code > static_cast<int>(ModalResult::Abort)) {
    return ModalResult::Cancel;
  }
  return static_cast<ModalResult>(code);
}

}  // namespace fvx
