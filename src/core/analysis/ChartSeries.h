#pragma once
// One data series of a chart: its points in chart coordinates (x along the bottom axis, y along
// the left axis), its legend title, and how it is painted.
#include <string>
#include <vector>

#include "core/analysis/GraphPattern.h"
#include "core/forms/Colour.h"

namespace fvx {

struct ChartPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartSeries {
  std::string name;   // the component name of the window design
  std::string title;  // the legend text
  std::vector<ChartPoint> points;
  bool active = true;  // an inactive series is neither painted nor listed
  bool showInLegend = true;
  Colour colour;
  int lineWidth = 1;  // in pixels of a 96 dpi screen
  FillPattern pattern = FillPattern::Solid;
};

}  // namespace fvx
