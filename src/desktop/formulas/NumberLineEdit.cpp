#include "desktop/formulas/NumberLineEdit.h"

#include <QFocusEvent>
#include <QValidator>

#include "desktop/forms/NumberKeyFilter.h"

namespace fvx {
namespace {

class AllowedEditValidator : public QValidator {
 public:
  explicit AllowedEditValidator(NumberLineEdit* edit) : QValidator(edit), edit_(edit) {}
  State validate(QString& input, int&) const override { return edit_->Allows(input) ? Acceptable : Invalid; }

 private:
  const NumberLineEdit* edit_;
};

}  // namespace

NumberLineEdit::NumberLineEdit(std::function<bool(char32_t)> accepts, int maxTyped, QWidget* parent)
    : QLineEdit(parent), accepts_(std::move(accepts)), maxTyped_(maxTyped) {
  setValidator(new AllowedEditValidator(this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { shownLength_ = text.size(); });
}

void NumberLineEdit::ShowText(const QString& text) {
  if (text == this->text()) return;  // keeps the cursor where the user left it
  showing_ = true;
  setText(text);
  showing_ = false;
  shownLength_ = text.size();  // the window may show it with the box's signals blocked
}

bool NumberLineEdit::Allows(const QString& text) const {
  if (showing_) return true;
  if (!TakesEveryCharacter(accepts_, text)) return false;
  return maxTyped_ <= 0 || text.size() <= maxTyped_ || text.size() < shownLength_;
}

// Focus that goes to another window (a message box, another program) or to a menu does not
// leave the box: the user comes back to the same place.
void NumberLineEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
    emit left();
  }
}

}  // namespace fvx
