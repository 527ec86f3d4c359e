#include "core/physics/DriveOperatingPoint.h"

#include <algorithm>
#include <cmath>

namespace fvx {
namespace {

// A pump (fan) curve's efficiency around its best point, as a share of the best, at x of the
// best-efficiency flow.
long double EfficiencyAtShare(long double x) { return 2 * x - x * x; }

// The power share on the system curve at the best efficiency. With no static share every
// operation added to the cube law is exact (0 + x, 1 * x, and flow * (flow * flow) is
// (flow * flow) * flow), so the figures are the cube law's to the last bit.
long double SystemCurvePower(long double flow, long double share) {
  return flow * (share + (1 - share) * (flow * flow));
}

}  // namespace

long double DesignShaftPower(long double motorPower, const SystemTerms& terms) { return motorPower * terms.motorLoad; }

long double SpeedOnSystemCurve(long double flow, const SystemTerms& terms) {
  if (!terms.CurveGiven()) return flow;
  const long double k = terms.shutoffHead, s = terms.staticShare;
  return std::sqrt((s + (k - s) * (flow * flow)) / k);
}

long double MinimumSpeedFlow(const SystemTerms& terms) {
  const long double m = terms.minimumSpeed;
  if (!terms.CurveGiven()) return m;
  const long double k = terms.shutoffHead, s = terms.staticShare;
  if (!(k * m * m > s)) return 0;
  return std::sqrt((k * m * m - s) / (k - s));
}

DriveOperatingPoint DriveOperatingPointAt(long double flow, const SystemTerms& terms) {
  DriveOperatingPoint point;
  const long double minimumFlow = MinimumSpeedFlow(terms);
  point.atMinimumSpeed = flow < minimumFlow;
  point.flow = std::max(flow, minimumFlow);
  point.speed = SpeedOnSystemCurve(point.flow, terms);
  if (terms.CurveGiven()) {
    point.bestEfficiencyShare = point.flow / point.speed;
    point.relativeEfficiency = EfficiencyAtShare(point.bestEfficiencyShare);
  }
  point.powerShare = SystemCurvePower(point.flow, terms.staticShare) / point.relativeEfficiency;
  return point;
}

std::array<DriveOperatingPoint, 10> DriveOperatingPoints(const SystemTerms& terms) {
  std::array<DriveOperatingPoint, 10> points;
  for (int k = 0; k < 10; ++k) points[k] = DriveOperatingPointAt(static_cast<long double>(10 - k) / 10, terms);
  return points;
}

}  // namespace fvx
