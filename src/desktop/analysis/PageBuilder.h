#pragma once
// Places the widgets of one wizard page at their designed pixel places and binds each to the
// model control it shows.
#include <QRect>
#include <string>

#include "desktop/forms/Bindings.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace fvx {

class ClickLabel;

class PageBuilder {
 public:
  PageBuilder(QWidget* page, Bindings& bindings) : page_(page), bindings_(bindings) {}
  Bindings& Bound() const { return bindings_; }

  QLabel* Place(const Label& label, const char* name, QRect place);
  // A label the user clicks like a link.
  ClickLabel* Link(const Label& label, const char* name, QRect place);
  // `changed` runs after each change the user makes.
  QLineEdit* Place(Edit& edit, const char* name, QRect place, Bindings::Action changed = {});
  QPushButton* Place(const Button& button, const char* name, QRect place);
  QRadioButton* Place(RadioButton& radio, const char* name, QRect place, Bindings::Action changed);
  // A fixed caption of the page, from the wizard's string table.
  QLabel* Caption(const char* textKey, QRect place, bool bold = false);
  // The yellow square that holds a step number, and the heading beside it (none when empty).
  void Step(const char* stepKey, const std::string& heading, int left, int top);
  // Place of the n-th button (from 0) of the button row at the foot of a page.
  static QRect ButtonSlot(int n) { return {8 + 124 * n, 512, 116, 28}; }
  // Place of the button at the right end of that row.
  static QRect LastButtonSlot() { return {716, 512, 116, 28}; }

 private:
  QWidget* page_;
  Bindings& bindings_;
};

}  // namespace fvx
