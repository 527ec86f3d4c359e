#pragma once
// How chart faces are filled: the series colour, shaded for the sides of 3D shapes, with a black
// hatch on top when the series has a pattern, so black-and-white printouts tell series apart.
#include <QBrush>
#include <QColor>
#include <QPolygonF>

#include "core/analysis/GraphPattern.h"
#include "core/forms/Colour.h"
#include "render/QtConversions.h"

class QPainter;

namespace fvx {

// Fills `face` with `fill`, hatches it by `pattern` and outlines it in a darker shade of `base`.
void FillFace(QPainter& painter, const QPolygonF& face, const QBrush& fill, const QColor& base, FillPattern pattern);

}  // namespace fvx
