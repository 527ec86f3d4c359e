#pragma once
// A chart's legend: one row per active series the legend lists, each with its colour swatch (a
// short line for line styles) and title, the rows parted by dividing lines.
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "core/analysis/Chart.h"

class QPainter;

namespace fvx {

class ChartLegend {
 public:
  explicit ChartLegend(const Chart& chart);
  bool empty() const { return entries_.empty(); }
  QSizeF Size() const;
  void Paint(QPainter& painter, const QRectF& box) const;

 private:
  SeriesKind kind_;
  std::vector<const ChartSeries*> entries_;
};

}  // namespace fvx
