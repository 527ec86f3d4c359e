#pragma once
// Maps points of a chart's plot box onto the page. The box is `width` x `height` x `depth`
// (x to the right, y upwards, z into the screen, front-lower-left corner at the origin); its
// picture fills the plot area. 2D has no depth; 3D is either the oblique (orthogonal) view, or
// the box turned about its vertical axis and seen slightly from above, kept in proportion.
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "core/analysis/Chart.h"

namespace fvx {

struct Point3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

class ChartProjection {
 public:
  ChartProjection(const Chart& chart, const QRectF& plotArea);

  double width() const { return width_; }
  double height() const { return height_; }
  double depth() const { return depth_; }
  QPointF Map(const Point3& point) const;
  QPolygonF Map(std::initializer_list<Point3> points) const;

 private:
  QPointF Raw(const Point3& point) const;

  double width_;
  double height_;
  double depth_;
  bool orthogonal_;
  double turn_;  // radians, 0 for a front view
  QRectF plotArea_;
  QRectF rawBounds_;
  double scaleX_ = 1;
  double scaleY_ = 1;
};

}  // namespace fvx
