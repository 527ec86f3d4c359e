#pragma once
// Puts a text the program chose into an edit box whole. The box's maximum length limits what the
// user types only: QLineEdit cuts a longer text it is given, so its limit is raised to the length
// of the text shown ("1,000,000" in a six-character field), and the user can shorten that text and
// type it back to the same length, never longer.
#include <QString>

class QLineEdit;

namespace fvx {

// `maxTyped` is the model's limit in characters, 0 for none.
void ShowWhole(QLineEdit* widget, const QString& text, int maxTyped);

}  // namespace fvx
