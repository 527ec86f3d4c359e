/*
 * Underlines the label and emits clicked() when the left button is released inside it; a release
 * after dragging outside emits nothing.
 */
#include "desktop/analysis/ClickLabel.h"

#include <QMouseEvent>

namespace fvx {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace fvx
