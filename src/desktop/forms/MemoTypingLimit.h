#pragma once
// A memo takes at most `maxLength` characters while the user types or pastes, as an edit box
// does: what goes beyond is dropped where it was inserted, and the cursor and the text around it
// stay put. A text the program puts in (signals blocked) is left whole.
class QPlainTextEdit;

namespace fvx {

void LimitTyping(QPlainTextEdit* editor, int maxLength);

}  // namespace fvx
