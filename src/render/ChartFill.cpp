#include "render/ChartFill.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>
#include "render/QtConversions.h"

namespace fvx {
namespace {

constexpr double kHatchSpacing = 6;  // between hatch lines, in pixels of the reference layout
constexpr double kHatchWidth = 0.9;
constexpr double kOutlineWidth = 0.8;

// The directions of a pattern's line families, in degrees from the horizontal, y downwards.
std::vector<double> HatchAngles(FillPattern pattern) {
  switch (pattern) {
    case FillPattern::BackwardDiagonal: return {-45};
    case FillPattern::Cross: return {0, 90};
    case FillPattern::DiagonalCross: return {-45, 45};
    case FillPattern::ForwardDiagonal: return {45};
    case FillPattern::Horizontal: return {0};
    case FillPattern::Solid: break;
  }
  return {};
}

// Hatch lines as thin filled strips cut to the face: real shapes rather than a brush pattern,
// so they survive in SVG pictures and scale with printers like everything else.
QPainterPath HatchPath(const QPolygonF& face, FillPattern pattern) {
  const QRectF box = face.boundingRect();
  const double reach = std::hypot(box.width(), box.height()) / 2 + kHatchSpacing;
  QPainterPath strips;
  strips.setFillRule(Qt::WindingFill);
  for (double angle : HatchAngles(pattern)) {
    QLineF along = QLineF::fromPolar(reach, -angle);
    const QPointF direction = along.p2() - along.p1();
    QLineF across = QLineF::fromPolar(1, -angle + 90);
    const QPointF normal = across.p2() - across.p1();
    for (double offset = -reach; offset <= reach; offset += kHatchSpacing) {
      const QPointF centre = box.center() + normal * offset;
      const QPointF half = normal * (kHatchWidth / 2);
      strips.addPolygon(QPolygonF({centre - direction + half, centre + direction + half, centre + direction - half,
                                   centre - direction - half}));
      strips.closeSubpath();
    }
  }
  QPainterPath outline;
  outline.addPolygon(face);
  outline.closeSubpath();
  return strips.intersected(outline);
}

}  // namespace

void FillFace(QPainter& painter, const QPolygonF& face, const QBrush& fill, const QColor& base, FillPattern pattern) {
  // The outline is a cosmetic pen of whole device pixels: it takes the painter's fast path and
  // still grows with a printer's resolution.
  const double scale = painter.worldTransform().map(QLineF(0, 0, 1, 0)).length();
  QPen outline(base.darker(170), std::max(1.0, std::round(kOutlineWidth * scale)));
  outline.setCosmetic(true);
  painter.setPen(outline);
  painter.setBrush(fill);
  painter.drawPolygon(face);
  if (pattern == FillPattern::Solid) return;
  painter.fillPath(HatchPath(face, pattern), Qt::black);
}

}  // namespace fvx
