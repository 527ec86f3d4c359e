#include "desktop/setup/ControlBindings.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "core/forms/Button.h"
#include "core/forms/CheckBox.h"
#include "core/forms/Edit.h"
#include "core/forms/RadioButton.h"
#include "core/setup/MemoText.h"
#include "desktop/forms/ShowWhole.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {


// The widget's own state, without telling anyone: a refresh is no user action.
template <typename Widget, typename Change>
void Quietly(Widget* widget, Change change) {
  const QSignalBlocker blocker(widget);
  change();
}

// A memo takes at most `maxLength` characters while the user types or pastes, as an edit box
// does: what goes beyond is dropped where it was inserted, and the cursor and the text around it
// stay put. A text the program puts in (signals blocked) is left whole.
void LimitTyping(QPlainTextEdit* editor, int maxLength) {
  struct Insertion {
    int end = 0;
    int added = 0;
  };
  auto last = std::make_shared<Insertion>();
  QTextDocument* document = editor->document();
  QObject::connect(document, &QTextDocument::contentsChange, editor,
                   [last](int position, int, int added) { *last = {position + added, added}; });
  QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [editor, document, last, maxLength] {
    const int length = document->characterCount() - 1;  // without the closing paragraph mark
    const int end = std::min(last->end, length);
    const int drop = std::min({length - maxLength, last->added, end});
    if (drop <= 0) return;
    QTextCursor cursor(document);
    cursor.setPosition(end - drop);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    editor->setTextCursor(cursor);
  });
}

}  // namespace

void ControlBindings::Add(Edit& model, QLineEdit* widget) { edits_.push_back({&model, widget}); }
void ControlBindings::AddMemo(Edit& model, QPlainTextEdit* widget) {
  memos_.push_back({&model, widget});
  if (model.maxLength > 0) LimitTyping(widget, model.maxLength);
}
void ControlBindings::Add(CheckBox& model, QAbstractButton* widget) { checks_.push_back({&model, widget}); }
void ControlBindings::Add(RadioButton& model, QAbstractButton* widget) { radios_.push_back({&model, widget}); }
void ControlBindings::Add(Button& model, QPushButton* widget) { buttons_.push_back({&model, widget}); }

// The lambdas copy the two pointers: clang 14 cannot capture a structured binding.
void ControlBindings::Refresh() {
  for (auto& [model, widget] : edits_) {
    Quietly(widget, [model = model, widget = widget] { ShowWhole(widget, Q(model->text), model->maxLength); });
    widget->setEnabled(model->enabled);
    widget->setVisible(model->visible);
  }
  for (auto& [model, widget] : memos_) {
    const QString shown = Q(MemoShown(model->text));
    if (widget->toPlainText() != shown) Quietly(widget, [widget = widget, &shown] { widget->setPlainText(shown); });
    widget->setEnabled(model->enabled);
  }
  for (auto& [model, widget] : checks_) {
    Quietly(widget, [model = model, widget = widget] { widget->setChecked(model->checked); });
    widget->setText(Q(model->caption));
    widget->setEnabled(model->enabled);
    widget->setVisible(model->visible);
  }
  for (auto& [model, widget] : radios_) {
    Quietly(widget, [model = model, widget = widget] { widget->setChecked(model->checked); });
    widget->setText(Q(model->caption));
    widget->setEnabled(model->enabled);
  }
  for (auto& [model, widget] : buttons_) {
    widget->setText(Q(model->caption));
    widget->setToolTip(Q(model->hint));
    widget->setEnabled(model->enabled);
    widget->setVisible(model->visible);
  }
}

void ControlBindings::Collect() {
  for (auto& [model, widget] : edits_) model->text = widget->text().toStdString();
  for (auto& [model, widget] : memos_) {
    QString shown = widget->toPlainText();
    if (model->maxLength > 0 && shown.size() > model->maxLength) shown.truncate(model->maxLength);
    model->text = MemoFromEditor(shown.toStdString());
  }
  for (auto& [model, widget] : checks_) model->checked = widget->isChecked();
  for (auto& [model, widget] : radios_) model->checked = widget->isChecked();
}

}  // namespace fvx
