/*
 * Two connections work as a pair: contentsChange notes where the latest insertion ended and how
 * long it was, and textChanged then cuts the excess off that insertion's tail.
 */
#include "desktop/forms/MemoTypingLimit.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace fvx {

void LimitTyping(QPlainTextEdit* editor, int maxLength) {
  struct Insertion {
    int end = 0;
    int added = 0;
  };
  auto last = std::make_shared<Insertion>();
  QTextDocument* document = editor->document();
  QObject::connect(document, &QTextDocument::contentsChange, editor, [last](int position, int, int added) {
    *last = {position + added, added};
  });
  QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [editor, document, last, maxLength] {
    const int length = document->characterCount() - 1;  // without the closing paragraph mark
    const int end = std::min(last->end, length);
    // With a limit of 10, three characters typed at position 4 of a 9-character text give length
    // 12 and end 7, so drop is 2 and positions 5 to 7 go.
    const int drop = std::min({length - maxLength, last->added, end});
    if (drop <= 0) return;
    QTextCursor cursor(document);
    cursor.setPosition(end - drop);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    editor->setTextCursor(cursor);
  });
}

}  // namespace fvx
