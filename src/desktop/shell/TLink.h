#pragma once
// A label that behaves like a link: blue and underlined, the hover colour and a hand cursor while
// the mouse is over it (restored exactly on leave), and Click opening its URL through the shell,
// or emitting clicked() when it has none.
#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QString>

namespace fvx {

class Shell;

class TLink : public QLabel {
  Q_OBJECT

 public:
  // `shell` may be null for a link that never has a target.
  explicit TLink(Shell* shell, QWidget* parent = nullptr);

  QString URL;
  QColor HoverColor{Qt::red};

  void Click();
  // The text colour as shown now.
  QColor FontColor() const;

 signals:
  void clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetFontColor(const QColor& colour);

  Shell* shell_;
  QColor savedColor_;
  QCursor savedCursor_;
  bool hasSavedCursor_ = false;
};

}  // namespace fvx
