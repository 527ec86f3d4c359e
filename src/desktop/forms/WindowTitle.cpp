#include "desktop/forms/WindowTitle.h"

#include <QWidget>

#include "render/QtConversions.h"

namespace fvx {

void ShowTitle(QWidget& window, const std::string& caption, bool unsavedChanges) {
  const QString placeholder = QStringLiteral("[*]");
  // A caption naming a file may hold the placeholder itself: doubled, Qt shows it as typed.
  QString title = Q(caption).replace(placeholder, placeholder + placeholder);
  window.setWindowTitle(title + placeholder);
  window.setWindowModified(unsavedChanges);
}

}  // namespace fvx
