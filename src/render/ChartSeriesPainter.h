#pragma once
// Paints the active series of one chart in its style into the projected plot box: in 3D each
// active series on its own row of depth, the first active slot at the front; the back rows are
// painted first.
#include <vector>

#include "core/analysis/Chart.h"
#include "render/ChartProjection.h"
#include "render/ChartScale.h"

class QPainter;

namespace fvx {

class ChartSeriesPainter {
 public:
  ChartSeriesPainter(QPainter& painter, const Chart& chart, const ChartProjection& projection, const ChartScale& bottom,
                     const ChartScale& left);
  void Paint() const;

 private:
  struct Row {
    double front;
    double back;
  };
  std::vector<std::size_t> PaintOrder() const;
  int GroupIndex(std::size_t index) const;
  // The depth row of the active series at `place` (0 at the front) among `rows` active ones.
  Row RowOf(int place, int rows) const;
  double X(double value) const;
  double Y(double value) const;
  double CategorySpacing() const;

  void PaintArea(const ChartSeries& series, Row row) const;
  void PaintRibbon(const ChartSeries& series, Row row) const;
  void PaintPolyline(const ChartSeries& series, double z, double width) const;
  void PaintPoints(const ChartSeries& series, Row row) const;
  void PaintBars(const ChartSeries& series, Row row, int groupIndex, int groupSize) const;
  void PaintBox(double x0, double x1, double y0, double y1, Row row, const ChartSeries& series) const;

  QPainter& painter_;
  const Chart& chart_;
  const ChartProjection& projection_;
  const ChartScale& bottom_;
  const ChartScale& left_;
};

}  // namespace fvx
