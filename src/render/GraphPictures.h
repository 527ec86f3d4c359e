#pragma once
// The report's three graph pictures: the cost, annual hours and time graphs, each in the chart
// style of GraphType, written as SVG to FVXGRAPH1.svg ... FVXGRAPH3.svg in TempDir.
#include <string>

namespace fvx {

class EnergyCharts;
struct ProjectState;

struct GraphPicturesResult {
  bool ok = true;
  int failedPicture = 0;  // 1 ... 3 when a picture could not be written
  std::string path;       // the picture that failed
};

// Draws each graph and writes its picture; afterwards the step shows the cost graph again. On a
// failure the later steps are skipped and the pictures not written this time are removed, so no
// older picture can slip into a report.
GraphPicturesResult SaveGraphPictures(EnergyCharts& charts, const ProjectState& state);

}  // namespace fvx
