#pragma once
// An input field of the formula calculators: an edit box with the one number it holds for the
// run, the decimals it shows and the correction made when the user leaves it.
#include <optional>

#include "core/forms/Edit.h"

namespace fvx {

enum class RangeRule {
  None,
  Fraction,       // an efficiency or power factor: 0.1 to 1
  PositiveSpeed,  // a speed divided by: above 0, else 1
};

struct NumberField : Edit {
  explicit NumberField(double start, int maxTyped = 6, RangeRule rangeRule = RangeRule::None, int shownDecimals = 2);
  // The value to put in place of `typed`, or nothing when `typed` is in range.
  std::optional<double> Corrected(double typed) const;

  double value;
  int decimals;
  RangeRule rule;
};

}  // namespace fvx
