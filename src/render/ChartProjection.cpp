#include "render/ChartProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fvx {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// A depth of 100 % is 60 % of the plot's width: the front plane keeps room for the data.
constexpr double kDepthPerPercent = 0.006;
// The turned view looks down on the box at this angle, so the tops of bars and areas show.
constexpr double kElevation = 15 * kDegree;

}  // namespace

ChartProjection::ChartProjection(const Chart& chart, const QRectF& plotArea)
    : width_(plotArea.width()),
      height_(plotArea.height()),
      depth_(chart.view3D ? std::clamp(chart.depthPercent, 0, 100) * kDepthPerPercent * plotArea.width() : 0),
      orthogonal_(chart.orthogonal),
      turn_((360 - std::clamp(chart.rotation, 270, 360)) * kDegree),
      plotArea_(plotArea) {
  double left = 0, right = 0, bottom = 0, top = 0;
  bool first = true;
  for (double x : {0.0, width_}) {
    for (double y : {0.0, height_}) {
      for (double z : {0.0, depth_}) {
        const QPointF raw = Raw({x, y, z});
        left = first ? raw.x() : std::min(left, raw.x());
        right = first ? raw.x() : std::max(right, raw.x());
        bottom = first ? raw.y() : std::min(bottom, raw.y());
        top = first ? raw.y() : std::max(top, raw.y());
        first = false;
      }
    }
  }
  rawBounds_ = QRectF(left, bottom, std::max(right - left, 1e-9), std::max(top - bottom, 1e-9));
  scaleX_ = plotArea_.width() / rawBounds_.width();
  scaleY_ = plotArea_.height() / rawBounds_.height();
  // A turned box keeps its proportions: seen from the side (270 degrees) it is narrow, not stretched.
  if (depth_ > 0 && !orthogonal_) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
}

// The box as seen before it is fitted to the plot area, y upwards.
QPointF ChartProjection::Raw(const Point3& point) const {
  if (depth_ == 0) return {point.x, point.y};
  if (orthogonal_) {
    const double shift = point.z * std::numbers::sqrt2 / 2;
    return {point.x + shift, point.y + shift};
  }
  const double dx = point.x - width_ / 2;
  const double dz = point.z - depth_ / 2;
  const double x = dx * std::cos(turn_) + dz * std::sin(turn_);
  const double z = -dx * std::sin(turn_) + dz * std::cos(turn_);
  return {x, point.y * std::cos(kElevation) + z * std::sin(kElevation)};
}

QPointF ChartProjection::Map(const Point3& point) const {
  const QPointF raw = Raw(point);
  const double spareX = plotArea_.width() - rawBounds_.width() * scaleX_;
  const double spareY = plotArea_.height() - rawBounds_.height() * scaleY_;
  const double x = plotArea_.left() + spareX / 2 + (raw.x() - rawBounds_.left()) * scaleX_;
  const double y = plotArea_.bottom() - spareY / 2 - (raw.y() - rawBounds_.top()) * scaleY_;
  return {x, y};
}

QPolygonF ChartProjection::Map(std::initializer_list<Point3> points) const {
  QPolygonF polygon;
  for (const Point3& point : points) polygon << Map(point);
  return polygon;
}

}  // namespace fvx
