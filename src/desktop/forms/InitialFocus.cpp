#include "desktop/forms/InitialFocus.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace fvx {
namespace {

// A field the user types or picks a value in.
bool TakesInput(const QWidget& widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) return !plain->isReadOnly();
  return qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
         qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget);
}

// Any control but the page tabs, which Tab passes through on its way.
bool AnyControl(const QWidget& widget) {
  return qobject_cast<const QTabBar*>(&widget) == nullptr && qobject_cast<const QTabWidget*>(&widget) == nullptr;
}

bool Reachable(const QWidget& widget) {
  return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus);
}

QPushButton* DefaultButton(const QWidget& root) {
  for (QPushButton* button : root.findChildren<QPushButton*>()) {
    if (button->isDefault() && Reachable(*button)) return button;
  }
  return nullptr;
}

class FocusOnShow : public QObject {
 public:
  explicit FocusOnShow(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

 protected:
  // Sent once the window and its own show handler are done, so the enabled states are current.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::ShowToParent) FocusFirstInput(window_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
};

}  // namespace

// The first reachable widget below `root` in the focus chain that `wanted` accepts.
QWidget* FirstInChain(const QWidget& root, bool (*wanted)(const QWidget&)) {
  // The focus chain runs through the whole window; the widgets below `root` keep its order.
  const QWidget* start = root.window();
  for (QWidget* widget = start->nextInFocusChain(); widget != start; widget = widget->nextInFocusChain()) {
    if (root.isAncestorOf(widget) && Reachable(*widget) && wanted(*widget)) return widget;
  }
  return nullptr;
}

QWidget* FirstField(const QWidget& page) {
  if (QWidget* field = FirstInChain(page, TakesInput)) return field;
  return FirstInChain(page, AnyControl);
}

QWidget* FirstInput(const QWidget& window) {
  if (QWidget* button = DefaultButton(window)) return button;
  return FirstField(window);
}

void FocusFirstInput(const QWidget& window) {
  if (QWidget* first = FirstInput(window)) first->setFocus(Qt::OtherFocusReason);
}

void FocusFirstInputWhenShown(QWidget& window) { new FocusOnShow(window); }

void PageArrival::Refreshed(const QTabWidget& pages) {
  if (pages.currentIndex() == focusedPage_) return;
  focusedPage_ = pages.currentIndex();
  if (!pages.isVisible() || pages.currentWidget() == nullptr) return;
  if (QWidget* first = FirstField(*pages.currentWidget())) first->setFocus(Qt::OtherFocusReason);
}

}  // namespace fvx
