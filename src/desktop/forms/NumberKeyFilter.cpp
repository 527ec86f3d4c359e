/*
 * Tests a text character by character against the supplied predicate, so an empty text passes and
 * no input is ever Intermediate.
 */
#include "desktop/forms/NumberKeyFilter.h"

#include <utility>

namespace fvx {

bool TakesEveryCharacter(const std::function<bool(char32_t)>& accepts, const QString& text) {
  // Surrogate pairs arrive joined as one code point.
  for (const char32_t character : text.toUcs4()) {
    if (!accepts(character)) return false;
  }
  return true;
}

NumberKeyFilter::NumberKeyFilter(std::function<bool(char32_t)> accepts, QObject* parent)
    : QValidator(parent), accepts_(std::move(accepts)) {}

QValidator::State NumberKeyFilter::validate(QString& input, int&) const {
  return TakesEveryCharacter(accepts_, input) ? Acceptable : Invalid;
}

}  // namespace fvx
