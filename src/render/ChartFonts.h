#pragma once
// The fonts of chart texts, in pixels of the chart's reference layout: Arial where installed, else
// Liberation Sans with the same metrics.
#include <QFont>
#include <QString>
#include <string>

#include "render/InstalledFamilies.h"

namespace fvx {

inline QFont ChartFont(int pixels, bool bold = false) {
  QFont font;
  font.setFamilies(InstalledFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace fvx
