/*
 * Ties model controls to Qt widgets in both directions. Each Bind connects the widget's change
 * signal to a lambda from Taking, which stores the new value in the model and then runs the
 * caller's action; it also stores a closure that copies the model back when Refresh runs. Show
 * does the copying half alone. A count shared by the lambdas is above zero during Refresh and
 * makes them ignore signals the refresh itself causes. Controls are captured by reference and
 * widgets by pointer, so both must exist whenever a signal or refresh can reach them.
 */
#include "desktop/forms/Bindings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include "core/forms/Button.h"
#include "core/forms/CheckBox.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Edit.h"
#include "core/forms/Label.h"
#include "core/forms/PageControl.h"
#include "core/forms/RadioButton.h"
#include "core/forms/ScrollBar.h"
#include "core/setup/MemoText.h"
#include "desktop/forms/MemoTypingLimit.h"
#include "desktop/forms/ShowWhole.h"
#include "desktop/formulas/NumberLineEdit.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

// The widget's own state, without telling anyone: a refresh is no user action.
template <typename Widget, typename Change>
void Quietly(Widget* widget, Change change) {
  // Blocks this one widget and restores its earlier blocking state on leaving the scope; signals
  // of other widgets still go out.
  const QSignalBlocker blocker(widget);
  change();
}

void ShowState(QWidget* widget, bool enabled, bool visible) {
  widget->setEnabled(enabled);
  widget->setVisible(visible);
}

// Setting an unchanged text would move the cursor of the field being typed in.
template <typename Widget>
void SetTextIfChanged(Widget* widget, const QString& text) {
  if (widget->text() != text) widget->setText(text);
}

QString MemoShownAs(const std::string& text, MemoLines lines) {
  return Q(lines == MemoLines::CrLf ? MemoShown(text) : text);
}

std::string MemoKeptAs(QString shown, int maxLength, MemoLines lines) {
  // The limit is applied to the editor's text before line ends are converted, so a line break
  // counts as one character: with a limit of 4, "ab", a break and "cd" keeps "ab", the break and
  // "c". Zero means no limit.
  if (maxLength > 0 && shown.size() > maxLength) shown.truncate(maxLength);
  return lines == MemoLines::CrLf ? MemoFromEditor(S(shown)) : S(shown);
}

}  // namespace

// The count is shared, not a plain member, because a window destroys its Bindings member before
// its child widgets; a lambda still connected to such a widget then reads a live count.
Bindings::Bindings() : refreshing_(std::make_shared<int>(0)) {}

// Args can't be deduced from the call, so each Bind names its signal's arguments, and Taking<>
// serves a signal without any. The write comes first so that the action sees the new value.
template <typename... Args, typename Write>
auto Bindings::Taking(Write write, Action changed) const {
  return [refreshing = refreshing_, write = std::move(write), changed = std::move(changed)](Args... args) {
    // Needed besides Quietly: checking one radio button unchecks its neighbour in an exclusive
    // group, and the neighbour's toggled signal isn't blocked. Without this test a refresh would
    // run the neighbour's action.
    if (*refreshing > 0) return;
    write(args...);
    if (changed) changed();
  };
}

void Bindings::Show(const Label& label, QLabel* widget) {
  refreshers_.push_back([&label, widget] {
    SetTextIfChanged(widget, Q(label.text));
    widget->setVisible(label.visible);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(label.colour));
    widget->setPalette(palette);
  });
}

// Clicks are not connected here; the caller does that, since a button has no value to store.
void Bindings::Show(const Button& button, QAbstractButton* widget) {
  refreshers_.push_back([&button, widget] {
    SetTextIfChanged(widget, Q(button.caption));
    widget->setToolTip(Q(button.hint));
    ShowState(widget, button.enabled, button.visible);
  });
}

void Bindings::Bind(Edit& edit, QLineEdit* widget, Action changed) {
  // textChanged also reports texts set by code, so a setText outside a refresh reaches the model
  // and runs the action too.
  QObject::connect(widget, &QLineEdit::textChanged, widget,
                   Taking<const QString&>([&edit](const QString& text) { edit.text = S(text); }, std::move(changed)));
  refreshers_.push_back([&edit, widget] {
    Quietly(widget, [&] { ShowWhole(widget, Q(edit.text), edit.maxLength); });
    ShowState(widget, edit.enabled, edit.visible);
  });
}

// The number box keeps its own typing limit, and shows a longer value whole by itself.
void Bindings::Bind(Edit& edit, NumberLineEdit* widget, Action changed) {
  QObject::connect(widget, &QLineEdit::textChanged, widget,
                   Taking<const QString&>([&edit](const QString& text) { edit.text = S(text); }, std::move(changed)));
  refreshers_.push_back([&edit, widget] {
    Quietly(widget, [&] { widget->ShowText(Q(edit.text)); });
    ShowState(widget, edit.enabled, edit.visible);
  });
}

void Bindings::Bind(Edit& memo, QPlainTextEdit* widget, MemoLines lines, Action changed) {
  // This limits typing; MemoKeptAs applies the same limit again when the text is stored.
  if (memo.maxLength > 0) LimitTyping(widget, memo.maxLength);
  QObject::connect(
      widget, &QPlainTextEdit::textChanged, widget,
      Taking<>([&memo, widget, lines] { memo.text = MemoKeptAs(widget->toPlainText(), memo.maxLength, lines); },
               std::move(changed)));
  refreshers_.push_back([&memo, widget, lines] {
    const QString shown = MemoShownAs(memo.text, lines);
    // Replacing the text would reset the cursor and the undo history, so it happens just when the
    // model's text differs from the editor's.
    if (widget->toPlainText() != shown) Quietly(widget, [&] { widget->setPlainText(shown); });
    ShowState(widget, memo.enabled, memo.visible);
  });
}

// A check box and a radio button are the same to their widget.
template <typename Checkable>
void Bindings::BindCheckable(Checkable& control, QAbstractButton* widget, Action changed) {
  // toggled fires for switching off as well: picking another radio button of a group stores false
  // in the old control and true in the new one, and runs both actions.
  QObject::connect(widget, &QAbstractButton::toggled, widget,
                   Taking<bool>([&control](bool checked) { control.checked = checked; }, std::move(changed)));
  refreshers_.push_back([&control, widget] {
    Quietly(widget, [&] { widget->setChecked(control.checked); });
    SetTextIfChanged(widget, Q(control.caption));
    ShowState(widget, control.enabled, control.visible);
  });
}

void Bindings::Bind(CheckBox& check, QAbstractButton* widget, Action changed) {
  BindCheckable(check, widget, std::move(changed));
}

void Bindings::Bind(RadioButton& radio, QAbstractButton* widget, Action changed) {
  BindCheckable(radio, widget, std::move(changed));
}

void Bindings::Bind(ComboBox& combo, QComboBox* widget, Action changed) {
  // activated comes from the user's choice and not from setCurrentIndex; picking the current entry
  // again also runs the action.
  QObject::connect(widget, &QComboBox::activated, widget,
                   Taking<int>([&combo](int index) { combo.itemIndex = index; }, std::move(changed)));
  refreshers_.push_back([&combo, widget] {
    Quietly(widget, [&] {
      if (widget->count() != static_cast<int>(combo.items.size())) {
        widget->clear();
        for (const std::string& item : combo.items) widget->addItem(Q(item));
      }
      // Clearing and refilling moves the box's own index, so the model's index is put back last.
      widget->setCurrentIndex(combo.itemIndex);
    });
    ShowState(widget, combo.enabled, combo.visible);
  });
}

void Bindings::Bind(ScrollBar& bar, QScrollBar* widget, Action changed) {
  QObject::connect(widget, &QScrollBar::valueChanged, widget,
                   Taking<int>([&bar](int value) { bar.position = value; }, std::move(changed)));
  refreshers_.push_back([&bar, widget] {
    Quietly(widget, [&] {
      // The range goes first because setValue clamps to the range in force: with an old maximum of
      // 99 and a new one of 200, position 150 would otherwise end at 99. A clamped value isn't
      // written back to the model, since the signal is blocked.
      widget->setRange(bar.min, bar.max);
      widget->setValue(bar.position);
    });
    widget->setToolTip(Q(bar.hint));
    ShowState(widget, bar.enabled, bar.visible);
  });
}

void Bindings::Bind(PageControl& pages, QTabWidget* widget, Action changed) {
  QObject::connect(widget, &QTabWidget::currentChanged, widget,
                   Taking<int>([&pages](int index) { pages.activePageIndex = index; }, std::move(changed)));
  refreshers_.push_back([&pages, widget] { Quietly(widget, [&] { widget->setCurrentIndex(pages.activePageIndex); }); });
}

void Bindings::Refresh() const {
  // A count, not a flag, so that a Refresh started within another leaves the lambdas silent until
  // the outer one ends: 0, 1, 2, 1, 0. The destructor lowers it even if a closure throws.
  struct Running {
    int& count;
    explicit Running(int& running) : count(running) { ++count; }
    ~Running() { --count; }
  } running(*refreshing_);
  // Runs in binding order. A closure must not add a binding, which could move the vector being
  // walked.
  for (const auto& refresh : refreshers_) refresh();
}

}  // namespace fvx
