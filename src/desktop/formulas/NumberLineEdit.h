#pragma once
// An edit box that takes a number the way the Windows edit control did: only the characters its
// window accepts can be typed or pasted, typing stops at the maximum length while a longer
// shown value ("1,000.00" in a six-character field) stays whole and can still be shortened, and
// leaving the box for another control of the window is reported.
#include <QLineEdit>
#include <functional>

namespace fvx {

class NumberLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  NumberLineEdit(std::function<bool(char32_t)> accepts, int maxTyped, QWidget* parent = nullptr);
  // Shows a value written by the program, which no typing rule limits.
  void ShowText(const QString& text);
  // Whether an edit may turn the box's text into `text`.
  bool Allows(const QString& text) const;

 signals:
  void left();

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::function<bool(char32_t)> accepts_;
  int maxTyped_;
  qsizetype shownLength_ = 0;
  bool showing_ = false;
};

}  // namespace fvx
