/*
 * Fills the picker's captions and pictures from its text table and keeps a frame on the picture
 * whose kind equals GraphType. That choice lives in the shared project state, not in the window,
 * so showing the window and clicking a picture both end in the same pass over the frames. The
 * sample charts need no picker instance and come from fixed data.
 */
#include "core/analysis/TGRSEL.h"

#include "core/analysis/SeriesColours.h"
#include "core/analysis/TGRSELTexts.h"
#include "core/state/ProjectState.h"

namespace fvx {

namespace t = grsel_text;

// Only a reference to the state is kept, so it must outlive the picker. No frame is visible until
// FormShow runs.
TGRSEL::TGRSEL(ProjectState& state) : state_(state) {
  const TextTable& texts = TGRSELTexts();
  Caption = texts.Text(t::Caption);
  Label1.text = texts.Text(t::Prompt);
  close_button.caption = texts.Text(t::Close);
  Pictures = {GraphPicture{"Image1", SeriesKind::Area, texts.Text(t::AreaGraph)},
              GraphPicture{"Image2", SeriesKind::Line, texts.Text(t::LineGraph)},
              GraphPicture{"Image5", SeriesKind::HorizontalBar, texts.Text(t::HorizontalGraph)},
              GraphPicture{"Image4", SeriesKind::Point, texts.Text(t::PointGraph)},
              GraphPicture{"Image3", SeriesKind::Bar, texts.Text(t::BarGraph)},
              GraphPicture{"Image7", SeriesKind::FastLine, texts.Text(t::FastLineGraph)}};
}

void TGRSEL::MarkCurrentChoice() {
  for (GraphPicture& picture : Pictures) picture.frameVisible = picture.graphType == state_.GraphType;
}

void TGRSEL::FormShow() { MarkCurrentChoice(); }

void TGRSEL::ImageClick(SeriesKind graphType) {
  // Stored first, because MarkCurrentChoice reads the choice back from the state.
  state_.GraphType = graphType;
  MarkCurrentChoice();
}

Chart TGRSEL::Thumbnail(SeriesKind kind) {
  static constexpr std::array<std::array<double, 5>, 3> samples{{{2, 5, 4, 7, 9}, {4, 7, 8, 9, 10}, {1, 3, 2, 4, 6}}};
  Chart chart;
  chart.kind = kind;
  chart.view3D = true;
  chart.legendVisible = false;
  chart.axisLabelsVisible = false;
  for (std::size_t slot = 0; slot < samples.size(); ++slot) {
    ChartSeries series;
    // Slots are asked for from 1, so the three series take slots 1, 2 and 3.
    series.colour = SlotColour(kind, static_cast<int>(slot) + 1);
    series.lineWidth = 2;  // reads at thumbnail size
    for (std::size_t i = 0; i < samples[slot].size(); ++i) {
      const double step = (static_cast<double>(i) + 1) * 20;
      const double value = samples[slot][i];
      // Horizontal bars run along x, so the pair is swapped: the first sample is (2, 20) there and
      // (20, 2) for the other kinds.
      series.points.push_back(kind == SeriesKind::HorizontalBar ? ChartPoint{value, step} : ChartPoint{step, value});
    }
    chart.series.push_back(series);
  }
  return chart;
}

}  // namespace fvx
