/*
 * Turns the active series of a chart into areas, lines, points or bars drawn through the
 * projection. Paint takes the drawing order from PaintOrder, gives each series a depth row and
 * hands it to the method for the chart's kind. Values become box coordinates in X and Y, and the
 * projection maps these with a depth just before drawing. A projection depth of zero means a flat
 * chart, which changes the order, the bar layout and the faces drawn. Covered faces are not left
 * out: later ones paint over earlier ones.
 */
#include "render/ChartSeriesPainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "render/ChartFill.h"

namespace fvx {
namespace {

constexpr double kRowGap = 0.15;      // share of a depth row left empty on each side
constexpr double kBarShare = 0.7;     // share of the category spacing a bar (or a bar group) takes
constexpr double kPointHalfSize = 4;  // rectangular points, in pixels of the reference layout

bool IsBarKind(SeriesKind kind) { return kind == SeriesKind::Bar || kind == SeriesKind::HorizontalBar; }

}  // namespace

// Keeps references only, so the painter, chart, projection and both scales must outlive this
// object.
ChartSeriesPainter::ChartSeriesPainter(QPainter& painter, const Chart& chart, const ChartProjection& projection,
                                       const ChartScale& bottom, const ChartScale& left)
    : painter_(painter), chart_(chart), projection_(projection), bottom_(bottom), left_(left) {}

// Box coordinates run from 0 at the scale's minimum to the full width or height at its maximum; a
// value outside the scale lands outside the box, as nothing is clamped here.
double ChartSeriesPainter::X(double value) const { return bottom_.Fraction(value) * projection_.width(); }
double ChartSeriesPainter::Y(double value) const { return left_.Fraction(value) * projection_.height(); }

// Only the active series share the depth: a lone series stands at the front, on the floor.
ChartSeriesPainter::Row ChartSeriesPainter::RowOf(int place, int rows) const {
  // With a depth of 90 and three rows, each row gets 30, and place 1 runs from 34.5 to 55.5. A
  // depth of 0 puts front and back both at 0. `rows` must not be 0, which holds because Paint asks
  // only for series it draws.
  const double rowDepth = projection_.depth() / static_cast<double>(rows);
  const double front = rowDepth * (static_cast<double>(place) + kRowGap);
  return {front, front + rowDepth * (1 - 2 * kRowGap)};
}

// The smallest distance between neighbouring categories (flow steps), in box units.
double ChartSeriesPainter::CategorySpacing() const {
  // Horizontal bars have their categories along y, so the distance is measured there.
  const bool vertical = chart_.kind == SeriesKind::HorizontalBar;
  double spacing = 0;
  for (const ChartSeries& series : chart_.series) {
    for (std::size_t i = 1; i < series.points.size(); ++i) {
      const ChartPoint& a = series.points[i - 1];
      const ChartPoint& b = series.points[i];
      const double distance = vertical ? std::abs(Y(b.y) - Y(a.y)) : std::abs(X(b.x) - X(a.x));
      // Zero distances from repeated categories are skipped, since they would give bars of no
      // width; 0 in `spacing` means none found yet.
      if (distance > 0 && (spacing == 0 || distance < spacing)) spacing = distance;
    }
  }
  // With no two distinct neighbours, such as a single point, a tenth of the axis stands in.
  return spacing > 0 ? spacing : (vertical ? projection_.height() : projection_.width()) / 10;
}

// Back rows first. Flat areas would hide each other whole: there the largest goes first.
std::vector<std::size_t> ChartSeriesPainter::PaintOrder() const {
  std::vector<std::size_t> order;
  for (std::size_t index = chart_.series.size(); index-- > 0;) {
    if (chart_.series[index].active) order.push_back(index);
  }
  if (chart_.kind == SeriesKind::Area && projection_.depth() == 0) {
    const auto total = [this](std::size_t index) {
      double sum = 0;
      for (const ChartPoint& point : chart_.series[index].points) sum += point.y;
      return sum;
    };
    // Stable, so areas with equal totals keep the back-to-front slot order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return total(a) > total(b); });
  }
  return order;
}

void ChartSeriesPainter::Paint() const {
  const std::vector<std::size_t> order = PaintOrder();
  const int groupSize = static_cast<int>(order.size());
  for (std::size_t index : order) {
    const ChartSeries& series = chart_.series[index];
    // Taken from the slot, not from the position in `order`, which runs backwards or by area
    // total.
    const int place = GroupIndex(index);
    const Row row = RowOf(place, groupSize);
    switch (chart_.kind) {
      case SeriesKind::Area: PaintArea(series, row); break;
      case SeriesKind::Line:
        // In 3D the line is the front edge of its ribbon, as wide as in 2D.
        if (projection_.depth() > 0) PaintRibbon(series, row);
        // Comes after the ribbon, which would otherwise cover part of the edge.
        PaintPolyline(series, row.front, series.lineWidth + 1);
        break;
      case SeriesKind::Point: PaintPoints(series, row); break;
      case SeriesKind::Bar:
      case SeriesKind::HorizontalBar: PaintBars(series, row, place, groupSize); break;
      case SeriesKind::FastLine: PaintPolyline(series, (row.front + row.back) / 2, series.lineWidth); break;
    }
  }
}

// The place of a series among the active ones, in slot order: its bar's place within a flow step.
int ChartSeriesPainter::GroupIndex(std::size_t index) const {
  int place = 0;
  for (std::size_t before = 0; before < index; ++before) place += chart_.series[before].active ? 1 : 0;
  return place;
}

void ChartSeriesPainter::PaintArea(const ChartSeries& series, Row row) const {
  // The first and last points are read below, so there must be at least one.
  if (series.points.empty()) return;
  const QColor colour = ToQColor(series.colour);
  // If the axis does not reach 0, the base moves to the nearer edge of the box: on a scale from 20
  // to 100, Y(0) lies a quarter of the height below the floor and becomes 0.
  const double base = std::clamp(Y(0), 0.0, projection_.height());
  if (projection_.depth() > 0) PaintRibbon(series, row);
  const ChartPoint& last = series.points.back();
  if (projection_.depth() > 0) {
    const QPolygonF end = projection_.Map({{X(last.x), base, row.front},
                                           {X(last.x), base, row.back},
                                           {X(last.x), Y(last.y), row.back},
                                           {X(last.x), Y(last.y), row.front}});
    FillFace(painter_, end, colour.darker(125), colour, series.pattern);
  }
  QPolygonF front;
  // The outline drops to the base at both ends. It is filled last, as the front face lies before
  // the ribbon and the end wall.
  front << projection_.Map({X(series.points.front().x), base, row.front});
  for (const ChartPoint& point : series.points) front << projection_.Map({X(point.x), Y(point.y), row.front});
  front << projection_.Map({X(last.x), base, row.front});
  FillFace(painter_, front, colour, colour, series.pattern);
}

// The top of a 3D line or area: one band of the row's depth per segment.
void ChartSeriesPainter::PaintRibbon(const ChartSeries& series, Row row) const {
  const QColor colour = ToQColor(series.colour);
  for (std::size_t i = 1; i < series.points.size(); ++i) {
    const ChartPoint& a = series.points[i - 1];
    const ChartPoint& b = series.points[i];
    const QPolygonF band = projection_.Map({{X(a.x), Y(a.y), row.front},
                                            {X(b.x), Y(b.y), row.front},
                                            {X(b.x), Y(b.y), row.back},
                                            {X(a.x), Y(a.y), row.back}});
    FillFace(painter_, band, colour, colour, series.pattern);
  }
}

void ChartSeriesPainter::PaintPolyline(const ChartSeries& series, double z, double width) const {
  QPolygonF line;
  for (const ChartPoint& point : series.points) line << projection_.Map({X(point.x), Y(point.y), z});
  painter_.setPen(QPen(ToQColor(series.colour), width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolyline(line);
}

void ChartSeriesPainter::PaintPoints(const ChartSeries& series, Row row) const {
  const double middle = (row.front + row.back) / 2;
  // A row shallower than the marker limits its depth, so the marker stays within its row; in a
  // flat chart this is 0.
  const double halfDepth = std::min(kPointHalfSize, (row.back - row.front) / 2);
  const Row cube{middle - halfDepth, middle + halfDepth};
  for (const ChartPoint& point : series.points) {
    const double x = X(point.x);
    const double y = Y(point.y);
    PaintBox(x - kPointHalfSize, x + kPointHalfSize, y - kPointHalfSize, y + kPointHalfSize, cube, series);
  }
}

void ChartSeriesPainter::PaintBars(const ChartSeries& series, Row row, int groupIndex, int groupSize) const {
  // In 2D the active series stand side by side within a flow step; in 3D each has its own row.
  const double share = CategorySpacing() * kBarShare;
  const bool sideBySide = projection_.depth() == 0 && groupSize > 1;
  // A category spacing of 100 gives a share of 70. Two flat series then get 35 each, at offsets
  // -35 and 0, so the group is centred on its category.
  const double width = sideBySide ? share / groupSize : share;
  const double offset = sideBySide ? -share / 2 + groupIndex * width : -share / 2;
  for (const ChartPoint& point : series.points) {
    if (chart_.kind == SeriesKind::HorizontalBar) {
      const double y = Y(point.y) + offset;
      PaintBox(X(0), X(point.x), y, y + width, row, series);
    } else {
      const double x = X(point.x) + offset;
      PaintBox(x, x + width, Y(0), Y(point.y), row, series);
    }
  }
}

void ChartSeriesPainter::PaintBox(double x0, double x1, double y0, double y1, Row row,
                                  const ChartSeries& series) const {
  if (x0 == x1 || y0 == y1) return;  // a zero bar has nothing to show
  // Sorting the ends lets a negative bar, which runs down or left from 0, use the same corners for
  // its roof, side and front.
  const double left = std::min(x0, x1), right = std::max(x0, x1);
  const double bottom = std::min(y0, y1), top = std::max(y0, y1);
  const QColor colour = ToQColor(series.colour);
  if (projection_.depth() > 0) {
    const QPolygonF roof = projection_.Map(
        {{left, top, row.front}, {right, top, row.front}, {right, top, row.back}, {left, top, row.back}});
    FillFace(painter_, roof, colour.lighter(125), colour, series.pattern);
    const QPolygonF side = projection_.Map(
        {{right, bottom, row.front}, {right, bottom, row.back}, {right, top, row.back}, {right, top, row.front}});
    FillFace(painter_, side, colour.darker(125), colour, series.pattern);
  }
  const QPolygonF face = projection_.Map(
      {{left, bottom, row.front}, {right, bottom, row.front}, {right, top, row.front}, {left, top, row.front}});
  QBrush fill(colour);
  // Points also come through here and keep the plain fill. For bars the gradient runs down the
  // face, from the series colour to white, in horizontal bars too.
  if (chart_.gradientBars && IsBarKind(chart_.kind)) {
    QLinearGradient gradient(face.boundingRect().topLeft(), face.boundingRect().bottomLeft());
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, Qt::white);
    fill = QBrush(gradient);
  }
  FillFace(painter_, face, fill, colour, series.pattern);
}

}  // namespace fvx
