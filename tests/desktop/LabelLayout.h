#pragma once
// Whether a label lays out the very characters it holds. A label that takes a user's "<A>" for
// markup swallows it and then needs less room than the characters do.
#include <QLabel>

inline bool LaysOutItsCharacters(const QLabel& label) {
  QLabel probe;  // unconstrained: the label itself may have a fixed size
  probe.setFont(label.font());
  probe.setTextFormat(label.textFormat());
  probe.setText(label.text());
  return probe.sizeHint().width() >= probe.fontMetrics().horizontalAdvance(label.text());
}
