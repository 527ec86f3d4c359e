#pragma once
// The report's three graph pictures: the cost, annual hours and time graphs, each in the chart
// style of GraphType, written as SVG to FVXGRAPH1.svg ... FVXGRAPH3.svg in TempDir, or drawn
// straight onto the report's pages.
#include <QRectF>
#include <QSizeF>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/analysis/Chart.h"
#include "core/format/NumberFormat.h"

class QPainter;

namespace fvx {

class EnergyCharts;
struct ProjectState;

// A graph as its picture shows it. A report made in the same run draws it straight onto its
// page, which is the picture's own drawing without writing it out and reading it back.
struct DrawnGraph {
  Chart chart;
  Separators separators;

  // The picture's size in its own pixels: the report's frames are 180.9 x 75.5 mm, about 2.4 to 1.
  static QSizeF Size() { return {960, 400}; }
  // Draws the picture in its own pixels, (0, 0) to Size().
  void Paint(QPainter& painter) const;
};

// The graphs of the pictures written, by the path of each picture.
using DrawnGraphs = std::map<std::string, DrawnGraph>;

struct GraphPicturesResult {
  bool ok = true;
  int failedPicture = 0;  // 1 ... 3 when a picture could not be written
  std::string path;       // the picture that failed
  DrawnGraphs drawn;      // every picture when ok
};

// The report's three graphs in the order of its pictures (EnergyGraphsOf); none when GraphType
// names no chart style, which fails at the first picture as the step's own pictures do.
using ReportGraphs = std::optional<std::array<Chart, 3>>;

// The Report step's pictures: each graph drawn on the graph step and its picture written;
// afterwards the step shows the cost graph again. On a failure the later steps are skipped and
// the pictures not written this time are removed, so no older picture can slip into a report.
GraphPicturesResult SaveGraphPictures(EnergyCharts& charts, const ProjectState& state);
// The pictures of `graphs`, written in the same way.
GraphPicturesResult WriteGraphPictures(const ReportGraphs& graphs, const ProjectState& state);
// The same graphs for a report that draws them straight onto its pages: no picture is written.
GraphPicturesResult DrawGraphs(const ReportGraphs& graphs, const ProjectState& state);

}  // namespace fvx
