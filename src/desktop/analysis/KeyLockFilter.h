#pragma once
// Drops the characters a field refuses before the field sees them; editing keys (backspace,
// arrows, shortcuts) pass, as they type no character.
#include <QObject>
#include <functional>

namespace fvx {

class KeyLockFilter : public QObject {
  Q_OBJECT

 public:
  KeyLockFilter(std::function<bool(char32_t)> accepts, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(char32_t)> accepts_;
};

}  // namespace fvx
