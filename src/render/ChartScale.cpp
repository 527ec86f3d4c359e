#include "render/ChartScale.h"

#include <algorithm>
#include <cmath>

namespace fvx {
namespace {

constexpr double kPixelsPerTick = 45;

// 1, 2 or 5 times a power of ten, the nearest at or above `raw`.
double NiceStep(double raw) {
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double residual = raw / magnitude;
  if (residual <= 1) return magnitude;
  if (residual <= 2) return 2 * magnitude;
  if (residual <= 5) return 5 * magnitude;
  return 10 * magnitude;
}

}  // namespace

ChartScale::ChartScale(double low, double high, double length, const AxisLimits& limits, bool exact) {
  minimum_ = limits.minimum.value_or(std::min(low, 0.0));
  maximum_ = limits.maximum.value_or(std::max(high, 0.0));
  if (!(maximum_ > minimum_)) maximum_ = minimum_ + 1;
  const double ticks = std::max(2.0, std::floor(length / kPixelsPerTick));
  step_ = NiceStep((maximum_ - minimum_) / ticks);
  if (!exact) {
    // A small tolerance keeps a maximum that lies on a tick from growing by one more step.
    if (!limits.minimum) minimum_ = std::floor(minimum_ / step_ + 1e-9) * step_;
    if (!limits.maximum) maximum_ = std::ceil(maximum_ / step_ - 1e-9) * step_;
  }
  decimals_ = step_ >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step_) - 1e-9));
}

double ChartScale::Fraction(double value) const { return (value - minimum_) / (maximum_ - minimum_); }

std::vector<double> ChartScale::Ticks() const {
  std::vector<double> ticks;
  const double first = std::ceil(minimum_ / step_ - 1e-9);
  for (double n = first; n * step_ <= maximum_ + step_ * 1e-9; n += 1) {
    const double tick = n * step_;
    ticks.push_back(std::abs(tick) < step_ * 1e-9 ? 0.0 : tick);
  }
  return ticks;
}

}  // namespace fvx
