#pragma once
// One chart laid out in the reference area and painted: title lines, legend, axis titles, tick
// labels, the plot box with its walls and grid, the series, and the axes in front.
#include <QRectF>

#include "core/analysis/Chart.h"
#include "core/format/NumberFormat.h"
#include "render/ChartProjection.h"
#include "render/ChartScale.h"

class QPainter;
class QString;

namespace fvx {

class ChartLayout {
 public:
  ChartLayout(QPainter& painter, const QRectF& area, const Chart& chart, const Separators& separators)
      : painter_(painter), area_(area), chart_(chart), separators_(separators) {}
  void Paint();

 private:
  double PaintTitle();
  void PaintWalls(const ChartProjection& projection, const ChartScale& bottom, const ChartScale& left) const;
  void PaintAxes(const ChartProjection& projection, const ChartScale& bottom, const ChartScale& left,
                 const QRectF& plot) const;
  QString Number(const ChartScale& scale, double value) const;

  QPainter& painter_;
  QRectF area_;
  const Chart& chart_;
  const Separators& separators_;
};

}  // namespace fvx
