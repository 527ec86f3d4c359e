#pragma once
// One chart axis: the range it spans, the step between its ticks and the decimals of its labels.
#include <vector>

#include "core/analysis/Chart.h"

namespace fvx {

class ChartScale {
 public:
  // Spans `low` ... `high` (and 0) with about one tick per 45 pixels of `length`. Free ends are
  // rounded out to a whole tick unless `exact`; `limits` fix either end.
  ChartScale(double low, double high, double length, const AxisLimits& limits, bool exact);

  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  int decimals() const { return decimals_; }
  // Where `value` lies along the axis, 0 at the minimum and 1 at the maximum.
  double Fraction(double value) const;
  std::vector<double> Ticks() const;

 private:
  double minimum_;
  double maximum_;
  double step_;
  int decimals_;
};

}  // namespace fvx
