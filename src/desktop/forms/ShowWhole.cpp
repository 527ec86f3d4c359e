#include "desktop/forms/ShowWhole.h"

#include <QLineEdit>
#include <algorithm>

namespace fvx {

void ShowWhole(QLineEdit* widget, const QString& text, int maxTyped) {
  constexpr int kNoLimit = 32767;  // QLineEdit's own default
  const int limit = maxTyped > 0 ? maxTyped : kNoLimit;
  widget->setMaxLength(std::max(limit, static_cast<int>(text.size())));
  // Setting an unchanged text would move the cursor of the field being typed in.
  if (widget->text() != text) widget->setText(text);
}

}  // namespace fvx
