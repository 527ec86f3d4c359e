#pragma once
// One chart as data: its style, titles, series and the 3D view it is seen in. The graph step
// keeps six of these and the duty-cycle step one; the painter draws any of them.
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/ChartSeries.h"
#include "core/state/SeriesKind.h"

namespace fvx {

// An axis limit left empty is found from the data.
struct AxisLimits {
  std::optional<double> minimum;
  std::optional<double> maximum;
};

struct Chart {
  std::string name;
  SeriesKind kind = SeriesKind::Bar;
  bool visible = true;
  std::vector<std::string> title;  // one entry a line
  std::string leftAxisTitle;
  std::string bottomAxisTitle;
  AxisLimits leftAxis;
  AxisLimits bottomAxis;
  std::vector<ChartSeries> series;

  bool view3D = false;
  int depthPercent = 15;   // depth of the 3D box against the plot's width
  int rotation = 345;      // degrees about the vertical axis, 270 ... 360, when not orthogonal
  bool orthogonal = true;  // oblique view: depth drawn up and to the right at 45 degrees

  bool legendVisible = true;
  bool axisLabelsVisible = true;  // thumbnails leave the numbers out
  bool gradientBars = false;      // bars shaded from their colour at the top to white below
};

}  // namespace fvx
