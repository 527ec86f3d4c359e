/*
 * Creates the widgets of a wizard page as children of that page, at fixed places. Those that show
 * a model control are also named after it and registered with the shared bindings, which keep the
 * two in step. Fixed captions and step headings take their text once from the string table and are
 * not bound.
 */
#include "desktop/analysis/PageBuilder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/analysis/TFANFORMTexts.h"
#include "desktop/analysis/ClickLabel.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

// Returns the widget as its own type, so callers can create, name and place it in one expression
// and still bind it without a cast.
template <typename Widget>
Widget* Placed(Widget* widget, const char* name, QRect place) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(place);
  return widget;
}

}  // namespace

QLabel* PageBuilder::Place(const Label& label, const char* name, QRect place) {
  auto* widget = Placed(new QLabel(page_), name, place);
  bindings_.Show(label, widget);
  return widget;
}

ClickLabel* PageBuilder::Link(const Label& label, const char* name, QRect place) {
  auto* widget = Placed(new ClickLabel(page_), name, place);
  // Gives only the look of a link; the caller connects the click.
  widget->setStyleSheet(QStringLiteral("color: blue;"));
  bindings_.Show(label, widget);
  return widget;
}

QLineEdit* PageBuilder::Place(Edit& edit, const char* name, QRect place, Bindings::Action changed) {
  auto* widget = Placed(new QLineEdit(page_), name, place);
  bindings_.Bind(edit, widget, std::move(changed));
  return widget;
}

QPushButton* PageBuilder::Place(const Button& button, const char* name, QRect place) {
  auto* widget = Placed(new QPushButton(page_), name, place);
  // Inside a dialog Qt makes push buttons auto-default, and Enter in a field could then press one.
  widget->setAutoDefault(false);
  bindings_.Show(button, widget);
  return widget;
}

QRadioButton* PageBuilder::Place(RadioButton& radio, const char* name, QRect place, Bindings::Action changed) {
  auto* widget = Placed(new QRadioButton(page_), name, place);
  widget->setAutoExclusive(false);  // the model keeps the group exclusive
  bindings_.Bind(radio, widget, std::move(changed));
  return widget;
}

QLabel* PageBuilder::Caption(const char* textKey, QRect place, bool bold) {
  auto* widget = new QLabel(Q(TFANFORMTexts().Text(textKey)), page_);
  widget->setGeometry(place);
  if (bold) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
  }
  return widget;
}

// With an empty heading only the square is made, for pages that place a heading of their own.
void PageBuilder::Step(const char* stepKey, const std::string& heading, int left, int top) {
  auto* panel = new QLabel(Q(TFANFORMTexts().Text(stepKey)), page_);
  panel->setGeometry(left, top, 64, 24);
  panel->setAlignment(Qt::AlignCenter);
  panel->setAutoFillBackground(true);
  panel->setStyleSheet(QStringLiteral("background: yellow; border: 1px solid gray; font-weight: bold;"));
  if (heading.empty()) return;
  auto* title = new QLabel(Q(heading), page_);
  // The square is 64 wide, so 76 leaves a gap of 12: a step at 8 has its heading at 84.
  title->setGeometry(left + 76, top, 500, 24);
  QFont font = title->font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 2);
  title->setFont(font);
}

}  // namespace fvx
