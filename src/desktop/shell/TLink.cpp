/*
 * Turns a label into a link. Entering saves the colour and cursor that leaving puts back, so a
 * leave relies on the enter before it; a left release inside the label calls Click, which opens
 * URL or, with none, emits clicked.
 */
#include "desktop/shell/TLink.h"

#include <QMouseEvent>
#include <QPalette>

#include "core/shell/LinkLabel.h"
#include "render/QtConversions.h"

namespace fvx {

TLink::TLink(Shell* shell, QWidget* parent) : QLabel(parent), shell_(shell) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  SetFontColor(Qt::blue);
  setMinimumWidth(50);
}

QColor TLink::FontColor() const { return palette().color(QPalette::WindowText); }

void TLink::SetFontColor(const QColor& colour) {
  QPalette shown = palette();
  shown.setColor(QPalette::WindowText, colour);
  setPalette(shown);
}

void TLink::enterEvent(QEnterEvent* event) {
  savedColor_ = FontColor();
  // cursor() also reports a cursor inherited from the parent, so this flag tells whether the label
  // had its own.
  hasSavedCursor_ = testAttribute(Qt::WA_SetCursor);
  savedCursor_ = cursor();
  SetFontColor(HoverColor);
  setCursor(Qt::PointingHandCursor);
  QLabel::enterEvent(event);
}

void TLink::leaveEvent(QEvent* event) {
  SetFontColor(savedColor_);
  // A label that had no cursor of its own goes back to its parent's.
  if (hasSavedCursor_) {
    setCursor(savedCursor_);
  } else {
    unsetCursor();
  }
  QLabel::leaveEvent(event);
}

void TLink::mouseReleaseEvent(QMouseEvent* event) {
  // Dragging off the label before releasing cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Click();
  QLabel::mouseReleaseEvent(event);
}

void TLink::Click() {
  if (URL.isEmpty()) {
    emit clicked();
  } else if (shell_) {
    OpenLinkTarget(*shell_, S(URL));
  }
}

}  // namespace fvx
