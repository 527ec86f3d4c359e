#include "render/ChartFill.h"

#include <QPainter>
#include <QPen>

namespace fvx {
namespace {

Qt::BrushStyle HatchStyle(FillPattern pattern) {
  switch (pattern) {
    case FillPattern::BackwardDiagonal: return Qt::BDiagPattern;
    case FillPattern::Cross: return Qt::CrossPattern;
    case FillPattern::DiagonalCross: return Qt::DiagCrossPattern;
    case FillPattern::ForwardDiagonal: return Qt::FDiagPattern;
    case FillPattern::Horizontal: return Qt::HorPattern;
    case FillPattern::Solid: break;
  }
  return Qt::NoBrush;
}

}  // namespace

QColor ToQColor(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

void FillFace(QPainter& painter, const QPolygonF& face, const QBrush& fill, const QColor& base,
              FillPattern pattern) {
  painter.setPen(QPen(base.darker(170), 0.8));
  painter.setBrush(fill);
  painter.drawPolygon(face);
  if (pattern == FillPattern::Solid) return;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QBrush(Qt::black, HatchStyle(pattern)));
  painter.drawPolygon(face);
}

}  // namespace fvx
