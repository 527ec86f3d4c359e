#pragma once
// Control characters in the user's texts (an escape from a custom currency, a stray C1 byte):
// neither HTML nor RTF may carry them raw, and a reader would obey or choke on them.
#include <QChar>

namespace fvx {

// C0 but the line break and tab, DEL, and C1.
inline bool IsStrayControl(QChar c) {
  const char16_t unit = c.unicode();
  return (unit < 0x20 && unit != '\n' && unit != '\t') || (unit >= 0x7F && unit <= 0x9F);
}

}  // namespace fvx
