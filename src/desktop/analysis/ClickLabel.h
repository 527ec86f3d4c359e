#pragma once
// A label that reports a click, shown as a link: blue, underlined, with a hand cursor.
#include <QLabel>

namespace fvx {

class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace fvx
