/*
 * Checks the graph type picker: FormShow frames the picture of the type held in the shared
 * ProjectState, ImageClick writes a new type there and moves the frame, and Thumbnail builds
 * sample charts without needing a picker.
 */
#include <gtest/gtest.h>

#include "core/analysis/TGRSEL.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

TEST(TGRSEL, FrameMarksTheCurrentChoice) {
  ProjectState state;
  TGRSEL picker(state);
  // Indexed by graph type, so entry 0 is only a filler. The picture numbers do not follow the
  // types: type 3 is Image5 and type 5 is Image3.
  const std::array<const char*, 7> pictureOfType{"", "Image1", "Image2", "Image5", "Image4", "Image3", "Image7"};
  for (int graphType = 1; graphType <= 6; ++graphType) {
    SCOPED_TRACE(graphType);
    state.GraphType = static_cast<SeriesKind>(graphType);
    picker.FormShow();
    int frames = 0;
    for (const GraphPicture& picture : picker.Pictures) {
      if (!picture.frameVisible) continue;
      ++frames;
      EXPECT_EQ(picture.name, pictureOfType[static_cast<std::size_t>(graphType)]);
    }
    EXPECT_EQ(frames, 1);
  }
}

TEST(TGRSEL, ClickSetsTheGraphTypeAndStaysOpen) {
  ProjectState state;
  state.GraphType = SeriesKind::Bar;
  TGRSEL picker(state);
  picker.FormShow();
  // The frame has to move from picture 4 to picture 5 at once, without another FormShow.
  picker.ImageClick(picker.Pictures[5].graphType);
  EXPECT_EQ(state.GraphType, SeriesKind::FastLine);
  EXPECT_TRUE(picker.Pictures[5].frameVisible);
  EXPECT_FALSE(picker.Pictures[4].frameVisible);
  EXPECT_EQ(picker.Pictures[5].hint, "Select Fast Line Graph");
  EXPECT_EQ(picker.Caption, "Ferravix Graph Type");
}

TEST(TGRSEL, ThumbnailsShowTheirStyleWithoutText) {
  for (SeriesKind kind : {SeriesKind::Area, SeriesKind::HorizontalBar, SeriesKind::FastLine}) {
    const Chart chart = TGRSEL::Thumbnail(kind);
    EXPECT_EQ(chart.kind, kind);
    EXPECT_TRUE(chart.title.empty());
    EXPECT_FALSE(chart.legendVisible);
    ASSERT_FALSE(chart.series.empty());
    EXPECT_FALSE(chart.series.front().points.empty());
  }
}

}  // namespace
}  // namespace fvx
