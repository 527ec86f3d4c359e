/*
 * Copies model controls to Qt widgets, in that direction alone. Each Bind stores a closure that
 * holds the control by reference and the widget by pointer, and Refresh runs the closures in the
 * order they were bound, so a new binding shows nothing until then. Both ends must still exist at
 * the last Refresh. No signal is connected here: what the user types or picks has to reach the
 * model by another route.
 */
#include "desktop/analysis/WidgetBindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/forms/Button.h"
#include "core/forms/CheckBox.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Edit.h"
#include "core/forms/Label.h"
#include "core/forms/RadioButton.h"
#include "desktop/forms/ShowWhole.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {


// Setting an unchanged text would move the cursor of the field being typed in.
template <typename Widget>
void SetTextIfChanged(Widget* widget, const QString& text) {
  if (widget->text() != text) widget->setText(text);
}

}  // namespace

void WidgetBindings::Bind(const Label& label, QLabel* widget) {
  refreshers_.push_back([&label, widget] {
    SetTextIfChanged(widget, Q(label.text));
    widget->setVisible(label.visible);
    // Starting from the widget's own palette keeps its other colours; just the text colour is
    // replaced.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(label.colour.red, label.colour.green, label.colour.blue));
    widget->setPalette(palette);
  });
}

void WidgetBindings::Bind(const Edit& edit, QLineEdit* widget) {
  refreshers_.push_back([&edit, widget] {
    const QSignalBlocker blocker(widget);
    ShowWhole(widget, Q(edit.text), edit.maxLength);
    widget->setVisible(edit.visible);
    widget->setEnabled(edit.enabled);
  });
}

void WidgetBindings::Bind(const Button& button, QAbstractButton* widget) {
  // No blocker here: a new caption, tool tip or state makes a button emit neither clicked nor
  // toggled.
  refreshers_.push_back([&button, widget] {
    SetTextIfChanged(widget, Q(button.caption));
    widget->setToolTip(Q(button.hint));
    widget->setVisible(button.visible);
    widget->setEnabled(button.enabled);
  });
}

void WidgetBindings::Bind(const RadioButton& radio, QRadioButton* widget) {
  refreshers_.push_back([&radio, widget] {
    const QSignalBlocker blocker(widget);
    SetTextIfChanged(widget, Q(radio.caption));
    widget->setChecked(radio.checked);
    widget->setVisible(radio.visible);
    widget->setEnabled(radio.enabled);
  });
}

void WidgetBindings::Bind(const CheckBox& check, QCheckBox* widget) {
  refreshers_.push_back([&check, widget] {
    const QSignalBlocker blocker(widget);
    SetTextIfChanged(widget, Q(check.caption));
    widget->setChecked(check.checked);
    widget->setVisible(check.visible);
    widget->setEnabled(check.enabled);
  });
}

void WidgetBindings::Bind(const ComboBox& combo, QComboBox* widget) {
  refreshers_.push_back([&combo, widget] {
    const QSignalBlocker blocker(widget);
    // The count stands for the whole list: the first refresh fills an empty box, and later ones
    // leave the entries alone while the counts match.
    if (widget->count() != static_cast<int>(combo.items.size())) {
      widget->clear();
      for (const std::string& item : combo.items) widget->addItem(Q(item));
    }
    // Set after filling, because adding the first item to an empty box selects it; an index of -1
    // shows no choice.
    widget->setCurrentIndex(combo.itemIndex);
    widget->setVisible(combo.visible);
    widget->setEnabled(combo.enabled);
  });
}

void WidgetBindings::Refresh() const {
  for (const auto& refresh : refreshers_) refresh();
}

}  // namespace fvx
