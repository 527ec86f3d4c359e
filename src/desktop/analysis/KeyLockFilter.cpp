/*
 * Checks the text of each key press against a caller's test before the watched widget gets it;
 * returning true swallows the event.
 */
#include "desktop/analysis/KeyLockFilter.h"

#include <QKeyEvent>

namespace fvx {

KeyLockFilter::KeyLockFilter(std::function<bool(char32_t)> accepts, QObject* parent)
    : QObject(parent), accepts_(std::move(accepts)) {}

bool KeyLockFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const QString text = key->text();
  if (text.isEmpty() || key->modifiers().testFlag(Qt::ControlModifier)) return false;
  for (const char32_t character : text.toUcs4()) {
    // Control characters such as backspace (0x08) skip the test.
    if (character >= 0x20 && !accepts_(character)) return true;
  }
  return false;
}

}  // namespace fvx
