#pragma once
// The graph type picker: six pictures of the chart styles, a frame around the current choice,
// and "&Close". A click on a picture sets GraphType; the picker stays open until closed.
#include <array>
#include <string>

#include "core/analysis/Chart.h"
#include "core/forms/Button.h"
#include "core/forms/Label.h"

namespace fvx {

struct ProjectState;

// One clickable picture with the frame shape behind it.
struct GraphPicture {
  std::string name;  // Image1 ... Image7 of the window design
  SeriesKind graphType = SeriesKind::Area;
  std::string hint;
  bool frameVisible = false;
};

// The window's controls, apart from what they are bound to.
struct TGRSELData {
  std::string Caption;
  Label Label1;  // "Select Graph Type"
  Button close_button;
  // In window order: top row area, line, horizontal; bottom row point, bar, fast line.
  std::array<GraphPicture, 6> Pictures;
};

class TGRSEL : public TGRSELData {
 public:
  explicit TGRSEL(ProjectState& state);
  TGRSEL(const TGRSEL&) = delete;
  TGRSEL& operator=(const TGRSEL&) = delete;

  void FormShow();
  void ImageClick(SeriesKind graphType);  // the six pictures, tipped "Select Area Graph" ... "Select Fast Line Graph"

  // The small sample chart a picture shows, drawn by the same painter as the real charts.
  static Chart Thumbnail(SeriesKind kind);

 private:
  void MarkCurrentChoice();
  ProjectState& state_;
};

}  // namespace fvx
