/*
 * Chooses the series to name when constructed, then measures and paints one row for each. Size and
 * Paint rely on the same font, gaps and row height, so the caller should paint into a box of the
 * size it was given.
 */
#include "render/ChartLegend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "render/ChartFill.h"
#include "render/ChartFonts.h"
#include "render/QtConversions.h"

namespace fvx {
namespace {

constexpr double kGap = 4;
constexpr double kSwatch = 14;
constexpr double kLegendRow = 18;

}  // namespace

ChartLegend::ChartLegend(const Chart& chart) : kind_(chart.kind) {
  if (!chart.legendVisible) return;
  // A series that holds no point yet (before the first graph is drawn) has nothing to name.
  for (const ChartSeries& series : chart.series) {
    // The entries point into the chart's own series, so the chart must outlive the legend and its
    // series list must not change meanwhile.
    if (series.active && series.showInLegend && !series.points.empty()) entries_.push_back(&series);
  }
}

QSizeF ChartLegend::Size() const {
  const QFontMetricsF metrics(ChartFont(11));
  double text = 0;
  for (const ChartSeries* series : entries_) text = std::max(text, metrics.horizontalAdvance(Q(series->title)));
  // The three gaps lie before the swatch, between swatch and title, and after the title. Three
  // rows with a widest title of 50 give 76 x 54.
  return {kGap * 3 + kSwatch + text, kLegendRow * static_cast<double>(entries_.size())};
}

void ChartLegend::Paint(QPainter& painter, const QRectF& box) const {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(box);
  painter.setFont(ChartFont(11));
  const bool lines = kind_ == SeriesKind::Line || kind_ == SeriesKind::FastLine;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const ChartSeries& series = *entries_[i];
    const double top = box.top() + kLegendRow * static_cast<double>(i);
    if (i > 0) {
      painter.setPen(QPen(Qt::gray, 1));
      painter.drawLine(QPointF(box.left(), top), QPointF(box.right(), top));  // dividing line
    }
    // The swatch is 7 high, half its width, and sits 5.5 below the row's top to be centred in 18.
    const QRectF swatch(box.left() + kGap, top + (kLegendRow - kSwatch / 2) / 2, kSwatch, kSwatch / 2);
    const QColor colour = ToQColor(series.colour);
    if (lines) {
      painter.setPen(QPen(colour, std::max(2, series.lineWidth)));
      painter.drawLine(QPointF(swatch.left(), swatch.center().y()), QPointF(swatch.right(), swatch.center().y()));
    } else {
      FillFace(painter, QPolygonF(swatch), colour, colour, series.pattern);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRectF(swatch.right() + kGap, top, box.right() - swatch.right() - kGap, kLegendRow),
                     Qt::AlignVCenter | Qt::AlignLeft, Q(series.title));
  }
}

}  // namespace fvx
