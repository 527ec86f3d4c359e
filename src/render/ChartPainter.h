#pragma once
// Draws a chart model on any QPainter: the screen, a printer, an image or an SVG file. The layout
// is made for a reference size (640 x 400 unless told) and scaled to the target, so every size and
// resolution shows the same picture. Axis numbers are in the shown form of the given separators.
#include <QRectF>
#include <QSizeF>

#include "core/analysis/Chart.h"
#include "core/format/NumberFormat.h"

class QPainter;

namespace fvx {

class ChartPainter {
 public:
  // A small reference suits thumbnails: their lines and points stay thick enough to see.
  explicit ChartPainter(Separators separators, QSizeF reference = {640, 400})
      : separators_(separators), reference_(reference) {}
  void Paint(QPainter& painter, const QRectF& target, const Chart& chart) const;

 private:
  Separators separators_;
  QSizeF reference_;
};

}  // namespace fvx
