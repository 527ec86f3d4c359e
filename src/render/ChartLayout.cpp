/*
 * Lays out a chart from the outside in and paints it. The title fixes the top and the legend takes
 * its room at the right; the widest left tick label then decides where the plot begins, and only
 * then is the width for the bottom scale known. Walls, series and axes are painted in that order
 * with one shared projection and pair of scales, so they line up and the later ones cover the
 * earlier.
 */
#include "render/ChartLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <algorithm>

#include "render/ChartFonts.h"
#include "render/ChartLegend.h"
#include "render/ChartSeriesPainter.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

// Lengths are in the units of the painter handed in, which ChartPainter has already scaled, not in
// device pixels.
constexpr double kMargin = 8;
constexpr double kTickLength = 4;
constexpr double kGap = 4;

// The data range of the active series along one axis; none when they hold no point.
struct Extent {
  double low = 0;
  double high = 0;
  bool any = false;
  void Add(double value) {
    // The first value sets both ends, so the initial zeros don't widen the range: 5 and then 8
    // give 5 to 8, not 0 to 8.
    low = any ? std::min(low, value) : value;
    high = any ? std::max(high, value) : value;
    any = true;
  }
};

// An axis without data spans 0 ... 100, the flow range, so an empty chart still shows its frame.
ChartScale ScaleOf(const Extent& extent, double length, const AxisLimits& limits, bool category) {
  const double low = extent.any ? extent.low : 0;
  const double high = extent.any ? extent.high : 100;
  // Bars stand centred on their category: half a step of room at both ends.
  const double room = category ? 5 : 0;
  AxisLimits padded = limits;
  // A category axis without a set minimum also takes in zero: values 10 to 40 are padded to -5 and
  // 45. A limit set in the chart is kept as it is.
  if (category && !padded.minimum) padded.minimum = std::min(low, 0.0) - room;
  if (category && !padded.maximum) padded.maximum = high + room;
  return ChartScale(low, high, length, padded, category);
}

}  // namespace

// Paint measures these texts to place the plot and PaintAxes draws them, so both go through here
// to get the same width.
QString ChartLayout::Number(const ChartScale& scale, double value) const {
  return Q(FormatGrouped(separators_, scale.decimals(), value));
}

// Returns the y just under the last title line, or the top margin when there are no lines; Paint
// starts the rest of the layout from it.
double ChartLayout::PaintTitle() {
  const QFont font = ChartFont(13, true);
  const double line = QFontMetricsF(font).height();
  double top = area_.top() + kMargin;
  painter_.setFont(font);
  painter_.setPen(Qt::black);
  for (const std::string& text : chart_.title) {
    painter_.drawText(QRectF(area_.left(), top, area_.width(), line), Qt::AlignCenter, Q(text));
    top += line;
  }
  return top;
}

void ChartLayout::PaintWalls(const ChartProjection& projection, const ChartScale& bottom,
                             const ChartScale& left) const {
  const double w = projection.width(), h = projection.height(), d = projection.depth();
  if (d > 0) {
    painter_.setPen(QPen(Qt::black, 0.8));
    painter_.setBrush(QColor(192, 192, 192));
    painter_.drawPolygon(projection.Map({{0, 0, 0}, {0, 0, d}, {0, h, d}, {0, h, 0}}));  // left wall
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(projection.Map({{0, 0, 0}, {w, 0, 0}, {w, 0, d}, {0, 0, d}}));  // floor
  }
  // Grid lines on the back wall (and across the left wall and floor in 3D), then its frame.
  painter_.setPen(QPen(QColor(220, 220, 220), 0.6));
  // In 2D the depth is 0, so the first two points of each polyline coincide and only the line
  // across the back wall is seen.
  for (double tick : left.Ticks()) {
    const double y = left.Fraction(tick) * h;
    painter_.drawPolyline(projection.Map({{0, y, 0}, {0, y, d}, {w, y, d}}));
  }
  for (double tick : bottom.Ticks()) {
    const double x = bottom.Fraction(tick) * w;
    painter_.drawPolyline(projection.Map({{x, 0, 0}, {x, 0, d}, {x, h, d}}));
  }
  painter_.setPen(QPen(Qt::black, 0.8));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolygon(projection.Map({{0, 0, d}, {w, 0, d}, {w, h, d}, {0, h, d}}));  // back wall, no fill
}

void ChartLayout::PaintAxes(const ChartProjection& projection, const ChartScale& bottom, const ChartScale& left,
                            const QRectF& plot) const {
  const double w = projection.width(), h = projection.height();
  painter_.setPen(QPen(Qt::black, 1));
  painter_.drawLine(projection.Map({0, 0, 0}), projection.Map({0, h, 0}));
  painter_.drawLine(projection.Map({0, 0, 0}), projection.Map({w, 0, 0}));
  const QFont labels = ChartFont(11);
  const QFontMetricsF metrics(labels);
  painter_.setFont(labels);
  // A label that would run into the one before is left out (a turned or very small chart).
  QRectF previous;
  const auto label = [&](const QRectF& box, const QString& text) {
    // Only a drawn label becomes `previous`, so a skipped one doesn't block the next. With labels
    // 30 wide and ticks 20 apart, the one at 0 reaches 15, the one at 20 starts at 5 and is
    // skipped, and the one at 40 starts at 25 and is drawn.
    if (!previous.isNull() && box.adjusted(-kGap / 2, 0, kGap / 2, 0).intersects(previous)) return;
    painter_.drawText(box, Qt::AlignCenter, text);
    previous = box;
  };
  for (double tick : left.Ticks()) {
    const QPointF at = projection.Map({0, left.Fraction(tick) * h, 0});
    painter_.drawLine(at, at - QPointF(kTickLength, 0));
    if (!chart_.axisLabelsVisible) continue;
    const QString text = Number(left, tick);
    const double width = metrics.horizontalAdvance(text);
    label(QRectF(at.x() - kTickLength - kGap - width, at.y() - metrics.height() / 2, width, metrics.height()), text);
  }
  // The bottom axis starts afresh, or the last label of the left axis could suppress one of its
  // own.
  previous = QRectF();
  for (double tick : bottom.Ticks()) {
    const QPointF at = projection.Map({bottom.Fraction(tick) * w, 0, 0});
    painter_.drawLine(at, at + QPointF(0, kTickLength));
    if (!chart_.axisLabelsVisible) continue;
    const QString text = Number(bottom, tick);
    const double width = metrics.horizontalAdvance(text);
    label(QRectF(at.x() - width / 2, at.y() + kTickLength + 1, width, metrics.height()), text);
  }
  if (!chart_.axisLabelsVisible) return;
  const QFont titles = ChartFont(12, true);
  const double line = QFontMetricsF(titles).height();
  painter_.setFont(titles);
  painter_.drawText(QRectF(plot.left(), area_.bottom() - kMargin - line, plot.width(), line), Qt::AlignCenter,
                    Q(chart_.bottomAxisTitle));
  // After the quarter turn, x runs up the page and y to the right. The box is therefore as long as
  // the plot is high, centred on its middle, and one text line thick from the left margin.
  painter_.save();
  painter_.translate(area_.left() + kMargin, plot.center().y());
  painter_.rotate(-90);
  painter_.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter, Q(chart_.leftAxisTitle));
  painter_.restore();
}

void ChartLayout::Paint() {
  const double top = PaintTitle() + kGap * 2;
  const ChartLegend legend(chart_);
  double right = area_.right() - kMargin;
  if (!legend.empty()) {
    const QSizeF size = legend.Size();
    // Centred in the height below the title; a legend taller than that starts at `top` instead of
    // running up into the title.
    const QRectF box(QPointF(right - size.width(), top + std::max(0.0, (area_.bottom() - top - size.height()) / 2)),
                     size);
    legend.Paint(painter_, box);
    right = box.left() - kGap * 3;
  }

  Extent horizontal, vertical;
  for (const ChartSeries& series : chart_.series) {
    if (!series.active) continue;
    for (const ChartPoint& point : series.points) {
      horizontal.Add(point.x);
      vertical.Add(point.y);
    }
  }
  const bool labelled = chart_.axisLabelsVisible;
  // These are the fonts PaintAxes draws with, 11 for labels and 12 bold for titles. Changing a
  // size in one place only would make the texts miss the room kept for them here.
  const QFontMetricsF labelMetrics(ChartFont(11));
  const double titleLine = labelled ? QFontMetricsF(ChartFont(12, true)).height() : 0;
  const double bottomSpace = kTickLength + (labelled ? labelMetrics.height() + kGap + titleLine : kGap);
  const double plotHeight = area_.bottom() - kMargin - bottomSpace - top;
  // Horizontal bars have their categories on the left axis, upright bars on the bottom one, so at
  // most one of the two scales gets the category padding.
  const ChartScale left = ScaleOf(vertical, plotHeight, chart_.leftAxis, chart_.kind == SeriesKind::HorizontalBar);
  double labelWidth = 0;
  if (labelled) {
    for (double tick : left.Ticks())
      labelWidth = std::max(labelWidth, labelMetrics.horizontalAdvance(Number(left, tick)));
  }
  // With labels hidden, titleLine and labelWidth are both 0 and the plot starts 20 from the area's
  // left edge: 8 + 4 + 4 + 4.
  const double plotLeft = area_.left() + kMargin + titleLine + kGap + labelWidth + kGap + kTickLength;
  const QRectF plot(plotLeft, top, std::max(1.0, right - plotLeft), std::max(1.0, plotHeight));
  const ChartScale bottom = ScaleOf(horizontal, plot.width(), chart_.bottomAxis, chart_.kind == SeriesKind::Bar);

  const ChartProjection projection(chart_, plot);
  PaintWalls(projection, bottom, left);
  ChartSeriesPainter(painter_, chart_, projection, bottom, left).Paint();
  PaintAxes(projection, bottom, left, plot);
}

}  // namespace fvx
