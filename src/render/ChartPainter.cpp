/*
 * Clears the target to white, scales the painter to the reference size and has ChartLayout paint a
 * copy of the chart that holds finite points only.
 */
#include "render/ChartPainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "render/ChartLayout.h"

namespace fvx {
namespace {

// A failed computation may leave infinite or undefined values; they have no place on an axis.
Chart WithFinitePoints(const Chart& chart) {
  Chart finite = chart;
  for (ChartSeries& series : finite.series) {
    std::erase_if(series.points,
                  [](const ChartPoint& point) { return !std::isfinite(point.x) || !std::isfinite(point.y); });
  }
  return finite;
}

}  // namespace

void ChartPainter::Paint(QPainter& painter, const QRectF& target, const Chart& chart) const {
  if (target.isEmpty() || reference_.isEmpty()) return;
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  painter.fillRect(target, Qt::white);
  // The smaller ratio keeps the proportions, and the layout area grows to use the spare room: 1280
  // x 400 with a 640 x 400 reference gives unit 1 and an area of 1280 x 400.
  const double unit = std::min(target.width() / reference_.width(), target.height() / reference_.height());
  painter.translate(target.topLeft());
  painter.scale(unit, unit);
  const Chart finite = WithFinitePoints(chart);
  ChartLayout(painter, QRectF(0, 0, target.width() / unit, target.height() / unit), finite, separators_).Paint();
  painter.restore();
}

}  // namespace fvx
