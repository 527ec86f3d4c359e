/*
 * Sets up a number field and works out the correction its range rule asks for, leaving it to the
 * caller to write that into the field.
 */
#include "core/formulas/NumberField.h"

namespace fvx {

NumberField::NumberField(double start, int maxTyped, RangeRule rangeRule, int shownDecimals)
    : value(start), decimals(shownDecimals), rule(rangeRule) {
  maxLength = maxTyped;
}

std::optional<double> NumberField::Corrected(double typed) const {
  switch (rule) {
    // Both limits are themselves in range: 0.05 becomes 0.1, while 0.1 and 1 stay.
    case RangeRule::Fraction:
      if (typed < 0.1) return 0.1;
      if (typed > 1) return 1.0;
      break;
    case RangeRule::PositiveSpeed:
      // Written as a negation so that a value that is not a number is corrected too.
      if (!(typed > 0)) return 1.0;
      break;
    case RangeRule::None: break;
  }
  return std::nullopt;
}

}  // namespace fvx
