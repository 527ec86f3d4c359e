#pragma once
// Lets into a number field only the characters its window model accepts, typed or pasted.
#include <QValidator>
#include <functional>

namespace fvx {

// Whether every character of `text`, typed or pasted, is one the field's model accepts.
bool TakesEveryCharacter(const std::function<bool(char32_t)>& accepts, const QString& text);

class NumberKeyFilter : public QValidator {
  Q_OBJECT

 public:
  NumberKeyFilter(std::function<bool(char32_t)> accepts, QObject* parent);
  State validate(QString& input, int& position) const override;

 private:
  std::function<bool(char32_t)> accepts_;
};

}  // namespace fvx
