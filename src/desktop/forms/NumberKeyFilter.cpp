#include "desktop/forms/NumberKeyFilter.h"

#include <utility>

namespace fvx {

NumberKeyFilter::NumberKeyFilter(std::function<bool(char32_t)> accepts, QObject* parent)
    : QValidator(parent), accepts_(std::move(accepts)) {}

QValidator::State NumberKeyFilter::validate(QString& input, int&) const {
  for (const char32_t character : input.toUcs4()) {
    if (!accepts_(character)) return Invalid;
  }
  return Acceptable;
}

}  // namespace fvx
