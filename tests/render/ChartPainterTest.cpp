#include "render/ChartPainter.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <limits>

#include "core/analysis/EnergyCharts.h"
#include "core/state/ProjectState.h"
#include "render/ChartPixels.h"
#include "support/MadeEstimate.h"

namespace fvx {
namespace {

using test::CountNear;

constexpr Separators kEnglish{'.', ','};

QImage Render(const Chart& chart, QSize size = {1000, 600}, Separators separators = kEnglish) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);  // the painter must lay its own white background
  QPainter painter(&image);
  ChartPainter(separators).Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart);
  return image;
}

QRect BoundsOf(const QImage& image, QColor colour) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

const QColor kLime(0, 255, 0), kBlue(0, 0, 255), kRed(255, 0, 0), kSilver(192, 192, 192), kWhite(255, 255, 255);

// Cost along the flow steps (element 0 is 100 % flow): rising with flow, or falling.
StepArray Ramp(double scale, bool rising = true) {
  StepArray values{};
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double step = static_cast<double>(rising ? 10 - k : k + 1);
    values[k] = scale * step + scale;
  }
  return values;
}

class ChartPainterTest : public testing::Test {
 protected:
  ChartPainterTest() {
    state.ApplicationCode = ApplicationCode::Fan;
    state.GraphType = SeriesKind::Bar;
    YearCost(ComparedMethod::Drive) = Ramp(300);
    YearCost(ComparedMethod::OutletDamper) = Ramp(900);
    YearCost(ComparedMethod::InletVane) = Ramp(900, false);  // crosses the damper, so neither hides the other
    charts.PrepareGraphPage();
  }
  StepArray& YearCost(ComparedMethod method) { return test::FiguresIn(estimate, method).yearCost; }
  // A pump from now on, with the hours of the fan: its drive and valve cost as the fan's drive
  // and damper did.
  void MakePump() {
    state.ApplicationCode = ApplicationCode::Pump;
    const StepArray hours = estimate.stepHours;
    estimate = test::EstimateWithMethods(ApplicationCode::Pump);
    estimate.stepHours = hours;
    YearCost(ComparedMethod::Drive) = Ramp(300);
    YearCost(ComparedMethod::Valve) = Ramp(900);
  }
  void SetView3D(bool on) {
    charts.CheckBox1.checked = on;
    charts.CheckBox1Click();
  }
  ProjectState state;
  Estimate estimate = test::EstimateWithMethods(ApplicationCode::Fan);
  EnergyCharts charts{state, estimate};
};

TEST_F(ChartPainterTest, EveryStyleShowsItsSlotColoursIn2DAnd3D) {
  for (bool view3D : {false, true}) {
    SetView3D(view3D);
    for (const Chart& chart : charts.Charts) {
      SCOPED_TRACE(chart.name + (view3D ? " 3D" : " 2D"));
      const QImage image = Render(chart);
      EXPECT_GT(CountNear(image, kLime), 200);
      EXPECT_GT(CountNear(image, kBlue), 200);
      EXPECT_GT(CountNear(image, kRed), 200);
      EXPECT_EQ(image.pixelColor(2, 2), kWhite);
    }
  }
}

TEST_F(ChartPainterTest, InactiveSlotIsNotPainted) {
  MakePump();  // a pump has no inlet vane: slot 3, the blue one, is inactive
  charts.DrawCostGraph();
  for (bool view3D : {false, true}) {
    SetView3D(view3D);
    for (const Chart& chart : charts.Charts) {
      SCOPED_TRACE(chart.name + (view3D ? " 3D" : " 2D"));
      const QImage image = Render(chart);
      EXPECT_GT(CountNear(image, kLime), 200);
      EXPECT_EQ(CountNear(image, kBlue, 60), 0);
    }
  }
}

// An inactive slot takes no room in depth: the picture is the one drawn without it, so a lone
// series stands on the floor and its bars read their value against the value axis.
TEST_F(ChartPainterTest, InactiveSlotsTakeNoDepthRow) {
  estimate.stepHours = Ramp(100);
  const struct {
    const char* graph;
    ApplicationCode application;
    void (EnergyCharts::*draw)();
  } graphs[] = {
      {"hours", ApplicationCode::Fan, &EnergyCharts::DrawHoursGraph},
      {"pump cost, slot 3 unused", ApplicationCode::Pump, &EnergyCharts::DrawCostGraph},
  };
  for (const auto& graph : graphs) {
    if (graph.application == ApplicationCode::Pump) MakePump();
    (charts.*graph.draw)();
    SetView3D(true);
    for (const Chart& chart : charts.Charts) {
      SCOPED_TRACE(std::string(graph.graph) + " " + chart.name);
      Chart activeOnly = chart;
      std::erase_if(activeOnly.series, [](const ChartSeries& series) { return !series.active; });
      ASSERT_LT(activeOnly.series.size(), chart.series.size());
      EXPECT_EQ(Render(chart), Render(activeOnly));
    }
  }
}

TEST_F(ChartPainterTest, FlatAreasDoNotHideEachOther) {
  // The usual order of costs: damper above vane above drive at every step.
  YearCost(ComparedMethod::InletVane) = Ramp(600);
  charts.DrawCostGraph();
  SetView3D(false);
  const QImage image = Render(charts.Charts[0]);
  for (QColor colour : {kLime, kBlue, kRed}) {
    EXPECT_GT(CountNear(image, colour), 5000) << colour.name().toStdString();  // far beyond a legend swatch
  }
}

TEST_F(ChartPainterTest, ChartWithoutDataShowsTitleAndAxesOnly) {
  charts.ClearEnergyGraphs();  // titles stay, every series empty
  for (const Chart& chart : charts.Charts) {
    SCOPED_TRACE(chart.name);
    const QImage image = Render(chart, {1000, 600});
    for (QColor colour : {kLime, kBlue, kRed, QColor(0, 128, 0), QColor(255, 0, 255)}) {
      EXPECT_EQ(CountNear(image, colour, 60), 0) << colour.name().toStdString();
    }
    const QImage titleBand = image.copy(0, 0, 1000, 40);
    EXPECT_GT(CountNear(titleBand, Qt::black, 60), 50);
    // The value axis stands at the plot's left edge: a long dark vertical run.
    int longestRun = 0;
    for (int x = 0; x < 300; ++x) {
      int run = 0;
      for (int y = 0; y < 600; ++y) {
        run = CountNear(image.copy(x, y, 1, 1), Qt::black, 40) ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
      }
    }
    EXPECT_GT(longestRun, 300);
  }
}

TEST_F(ChartPainterTest, ThreeDimensionsAddDepthAndTheSilverWall) {
  for (bool withData : {true, false}) {
    if (!withData) charts.ClearEnergyGraphs();
    for (const Chart& chart : charts.Charts) {
      SCOPED_TRACE(chart.name + (withData ? " with data" : " empty"));
      Chart flat = chart;
      flat.view3D = false;
      Chart oblique = chart;
      oblique.orthogonal = true;
      Chart turned = chart;
      turned.orthogonal = false;
      turned.rotation = 300;
      const QImage flatImage = Render(flat), obliqueImage = Render(oblique), turnedImage = Render(turned);
      EXPECT_NE(obliqueImage, turnedImage);
      EXPECT_NE(flatImage, obliqueImage);
      // Anti-aliased text gives a few silver pixels; the wall, bare in an empty chart, thousands.
      EXPECT_LT(CountNear(flatImage, kSilver, 4), 1000);
      if (!withData) {
        EXPECT_GT(CountNear(obliqueImage, kSilver, 4), 8000);
        EXPECT_GT(CountNear(turnedImage, kSilver, 4), 8000);
      }
    }
  }
}

TEST_F(ChartPainterTest, TurnedToTheSideTheBoxKeepsItsProportions) {
  charts.ClearEnergyGraphs();
  Chart chart = charts.Charts[4];
  chart.orthogonal = false;
  chart.rotation = 270;  // seen from the left: the silver wall faces the viewer
  const QImage image = Render(chart);
  int wallColumns = 0;  // columns the wall fills, over stray anti-aliased text pixels
  for (int x = 0; x < image.width(); ++x) {
    wallColumns += CountNear(image.copy(x, 0, 1, image.height()), kSilver, 0) > 200 ? 1 : 0;
  }
  EXPECT_GT(wallColumns, 10);
  EXPECT_LT(wallColumns, 300);  // its depth, not stretched over the whole plot
}

TEST_F(ChartPainterTest, DeeperChartsTakeMoreRoomForDepth) {
  Chart chart = charts.Charts[4];
  chart.depthPercent = 10;
  const int shallow = CountNear(Render(chart), kSilver, 4);
  chart.depthPercent = 60;
  const int deep = CountNear(Render(chart), kSilver, 4);
  EXPECT_GT(deep, shallow * 3);
}

TEST_F(ChartPainterTest, PatternsHatchTheFills) {
  SetView3D(false);
  for (std::size_t index : {0u, 2u, 4u}) {  // the styles with fills in 2D: area, horizontal bar, bar
    const Chart solid = charts.Charts[index];
    charts.BW.checked = true;
    charts.BWClick();
    const Chart hatched = charts.Charts[index];
    charts.BW.checked = false;
    charts.BWClick();
    SCOPED_TRACE(solid.name);
    const QImage solidImage = Render(solid), hatchedImage = Render(hatched);
    // Hatch lines are black over the series colour: far more dark pixels, far fewer pure ones.
    EXPECT_GT(CountNear(hatchedImage, Qt::black, 40), CountNear(solidImage, Qt::black, 40) + 2000);
    EXPECT_LT(CountNear(hatchedImage, kRed, 0), CountNear(solidImage, kRed, 0));
  }
}

TEST_F(ChartPainterTest, HorizontalBarsExchangeTheAxes) {
  estimate.stepHours = {};
  estimate.stepHours[0] = 8000;  // all hours at 100 % flow
  charts.DrawHoursGraph();
  SetView3D(false);
  const QRect upright = BoundsOf(Render(charts.Charts[4]), kBlue);
  const QRect lying = BoundsOf(Render(charts.Charts[2]), kBlue);
  ASSERT_FALSE(upright.isEmpty());
  ASSERT_FALSE(lying.isEmpty());
  EXPECT_GT(upright.height(), upright.width() * 4);
  EXPECT_GT(lying.width(), lying.height() * 4);
  EXPECT_LT(lying.top(), 150);     // 100 % flow at the top of the vertical axis
  EXPECT_GT(upright.left(), 600);  // 100 % flow at the right of the horizontal axis
}

TEST_F(ChartPainterTest, ScalesToSizeAndResolution) {
  const Chart& chart = charts.Charts[4];
  const QImage small = Render(chart, {640, 400});
  QImage fine(1280, 800, QImage::Format_RGB32);
  fine.setDotsPerMeterX(7559);  // 192 dpi
  fine.setDotsPerMeterY(7559);
  {
    QPainter painter(&fine);
    ChartPainter(kEnglish).Paint(painter, QRectF(0, 0, 1280, 800), chart);
  }
  for (QColor colour : {kLime, kBlue, kRed}) {
    const double smallShare = CountNear(small, colour) / (640.0 * 400);
    const double fineShare = CountNear(fine, colour) / (1280.0 * 800);
    EXPECT_NEAR(fineShare / smallShare, 1.0, 0.15) << colour.name().toStdString();
  }
  // A thumbnail still holds its picture.
  EXPECT_GT(CountNear(Render(chart, {120, 80}), kRed), 50);
}

TEST_F(ChartPainterTest, UndefinedValuesAreLeftOut) {
  YearCost(ComparedMethod::OutletDamper)[3] = std::numeric_limits<double>::infinity();
  YearCost(ComparedMethod::OutletDamper)[4] = std::numeric_limits<double>::quiet_NaN();
  charts.DrawCostGraph();
  // The other points keep a readable scale: the drive's bars stay as tall as without the gap.
  YearCost(ComparedMethod::OutletDamper) = Ramp(900);
  EnergyCharts clean(state, estimate);
  clean.DrawCostGraph();
  clean.Charts[4].view3D = charts.Charts[4].view3D;
  const QImage image = Render(charts.Charts[4]);
  EXPECT_NEAR(CountNear(image, kLime), CountNear(Render(clean.Charts[4]), kLime), 400);
  EXPECT_GT(CountNear(image, kRed), 1000);
}

TEST_F(ChartPainterTest, AxisNumbersFollowTheSeparators) {
  const Chart& chart = charts.Charts[4];  // values up to 9,900: grouped labels
  EXPECT_EQ(Render(chart, {1000, 600}, kEnglish), Render(chart, {1000, 600}, kEnglish));
  EXPECT_NE(Render(chart, {1000, 600}, kEnglish), Render(chart, {1000, 600}, Separators{',', '.'}));
}

}  // namespace
}  // namespace fvx
