/*
 * Saves the annual cost, operating hours and time share graphs of a made-up fan estimate as SVG
 * files in a temporary folder, then checks the files and the report pages built from them. The
 * graphs take two routes: from the charts of the graph step, or straight from the estimate without
 * touching that step. Either way the result maps picture paths to drawn graphs, which the report
 * can paint instead of reading the files. Pages from both routes are compared pixel by pixel with
 * a small tolerance. The failure tests check which picture is reported and what remains in the
 * folder.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "core/analysis/EnergyCharts.h"
#include "core/analysis/EnergyGraphs.h"
#include "core/report/EstimationReport.h"
#include "core/state/ProjectState.h"
#include "render/ChartPixels.h"
#include "render/GraphPictures.h"
#include "render/ReportPainter.h"
#include "render/ReportPictures.h"
#include "support/MadeEstimate.h"

namespace fvx {
namespace {

class ChartPicturesTest : public testing::Test {
 protected:
  // The figures are filled in after `charts` was built on `state` and `estimate`, so
  // PrepareGraphPage comes last and draws from the finished values.
  ChartPicturesTest() {
    state.ApplicationCode = ApplicationCode::Fan;
    state.GraphType = SeriesKind::HorizontalBar;
    state.TempDir = folder.path().toStdString();
    test::FiguresIn(estimate, ComparedMethod::Drive).yearCost.fill(100);
    estimate.stepHours.fill(800);
    // Percentages of time per flow step; they add up to 100.
    estimate.dutyCycle = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
    charts.PrepareGraphPage();
  }
  QString Picture(int number) const { return QString::fromStdString(GraphPicturePath(state.TempDir, number)); }

  // Members are built in this order: `charts` takes `state` and `estimate`, so it must stay below
  // them. Each test gets a fresh fixture and so starts with an empty folder.
  QTemporaryDir folder;
  ProjectState state;
  Estimate estimate = test::EstimateWithMethods(ApplicationCode::Fan);
  EnergyCharts charts{state, estimate};
};

TEST_F(ChartPicturesTest, WritesThreeVectorPicturesAndShowsTheCostGraphAgain) {
  // Puts another graph on the step first, so that the cost title checked at the end can only come
  // from the save itself.
  charts.DrawTimeGraph();
  const GraphPicturesResult result = SaveGraphPictures(charts, state);
  ASSERT_TRUE(result.ok);
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(QFileInfo(Picture(number)).fileName(), QStringLiteral("FVXGRAPH%1.svg").arg(number));
    QSvgRenderer picture(Picture(number));
    EXPECT_TRUE(picture.isValid());
    EXPECT_GT(picture.defaultSize().width(), picture.defaultSize().height() * 2);
  }
  // Each picture holds its own graph, in the style of GraphType.
  QFile cost(Picture(1)), hours(Picture(2));
  ASSERT_TRUE(cost.open(QIODevice::ReadOnly));
  ASSERT_TRUE(hours.open(QIODevice::ReadOnly));
  // The titles are searched as plain text, so this also needs the SVG to keep its text as text and
  // not as outlines.
  EXPECT_TRUE(cost.readAll().contains("Annual Operating Cost / Fan Application"));
  EXPECT_TRUE(hours.readAll().contains("Annual Hours of operation per percentage Flow Graph for Fans"));
  EXPECT_EQ(charts.Charts[2].title.front(), "Annual Operating Cost / Fan Application");
}

TEST_F(ChartPicturesTest, PatternsSurviveInThePictures) {
  // Saves again on each call, overwriting picture 1, and counts its dark pixels at one fixed size
  // so that the two counts compare. It uses EXPECT because ASSERT cannot be used in a function
  // that returns a value.
  const auto darkPixels = [this] {
    EXPECT_TRUE(SaveGraphPictures(charts, state).ok);
    QSvgRenderer picture(Picture(1));
    QImage image(960, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.render(&painter);
    // Painting must be finished before the pixels of the image are read.
    painter.end();
    return test::CountNear(image, Qt::black, 40);
  };
  const int solid = darkPixels();
  charts.BW.checked = true;
  charts.BWClick();
  EXPECT_GT(darkPixels(), solid + 2000);
}

// The share of pixels of two equally sized pages that differ clearly in some channel.
double ShareDiffering(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      // A channel must differ by more than 64 of 255, so faint edge differences do not count: 255
      // against 200 is ignored, 255 against 0 is counted.
      if (std::abs(p.red() - q.red()) > 64 || std::abs(p.green() - q.green()) > 64 ||
          std::abs(p.blue() - q.blue()) > 64)
        ++differing;
    }
  }
  // Needs pages that are not empty. A result of 0.005 means one pixel in 200 differs.
  return double(differing) / (a.width() * a.height());
}

// The report's pages with the graph pictures read back from their files, or drawn from `drawn`.
std::vector<QImage> ReportPages(ProjectState& state, const DrawnGraphs& drawn, bool graphsDrawn = false) {
  ReportSources sources;
  sources.graphsDrawn = graphsDrawn;
  PreparedReport report = EstimationReport().Prepare(state, sources);
  ReportPictures pictures(report, drawn);
  ReportPainter painter(report, pictures);
  std::vector<QImage> pages;
  for (int page = 0; page < painter.PageCount(); ++page) pages.push_back(painter.PageImage(page, 60));
  return pages;
}

TEST_F(ChartPicturesTest, AReportDrawsTheGraphsItsPicturesShow) {
  GraphPicturesResult result = SaveGraphPictures(charts, state);
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(result.drawn.size(), 3u);
  for (int number = 1; number <= 3; ++number)
    EXPECT_TRUE(result.drawn.contains(GraphPicturePath(state.TempDir, number)));
  const std::vector<QImage> read = ReportPages(state, {});
  const std::vector<QImage> drawn = ReportPages(state, result.drawn);
  ASSERT_EQ(read.size(), drawn.size());
  for (std::size_t page = 0; page < read.size(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_LT(ShareDiffering(read[page], drawn[page]), 0.005);
  }
  // A graph in another picture's place is a different page, which the comparison sees.
  std::swap(result.drawn[GraphPicturePath(state.TempDir, 1)], result.drawn[GraphPicturePath(state.TempDir, 2)]);
  const std::vector<QImage> swapped = ReportPages(state, result.drawn);
  // Only the last page is compared, so it has to show one of the swapped graphs. The bound is four
  // times the tolerance used above, which proves that tolerance tight enough to notice a wrong
  // graph.
  EXPECT_GT(ShareDiffering(read.back(), swapped.back()), 0.02);
}

// A file that cannot be opened gives an empty array, and two of those would compare equal, so
// callers first assert that the pictures were written.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report's graphs drawn from the estimate are the graph step's own, in the step's style as it
// is first shown, picture for picture; making them leaves the step as it was.
TEST_F(ChartPicturesTest, TheEstimatesGraphsAreTheStepsPictures) {
  for (const SeriesKind style : {SeriesKind::HorizontalBar, SeriesKind::FastLine, SeriesKind::Point}) {
    SCOPED_TRACE(static_cast<int>(style));
    state.GraphType = style;
    ASSERT_TRUE(SaveGraphPictures(charts, state).ok);
    std::vector<QByteArray> step;
    // Read now, because WriteGraphPictures below writes to the same three paths.
    for (int number = 1; number <= 3; ++number) step.push_back(Bytes(Picture(number)));
    // Leaves the time graph on the step. A save through `charts` would end on the cost graph, so
    // the title check below shows that the step was not used.
    charts.DrawTimeGraph();
    ASSERT_TRUE(WriteGraphPictures(EnergyGraphsOf(estimate, state), state).ok);
    for (int number = 1; number <= 3; ++number) EXPECT_EQ(Bytes(Picture(number)), step[number - 1]) << number;
    EXPECT_EQ(charts.Charts[2].title.front(), "Percentage Time per percentage Flow Graph for Fans");
  }
}

// Drawn straight onto the pages, the graphs need no picture: none is written, the pages are the same.
TEST_F(ChartPicturesTest, GraphsDrawnForTheReportWriteNoPicture) {
  const GraphPicturesResult drawn = DrawGraphs(EnergyGraphsOf(estimate, state), state);
  ASSERT_TRUE(drawn.ok);
  ASSERT_EQ(drawn.drawn.size(), 3u);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  // Painted before any picture exists, so these pages cannot have taken their graphs from files.
  const std::vector<QImage> pages = ReportPages(state, drawn.drawn, true);
  ASSERT_TRUE(SaveGraphPictures(charts, state).ok);
  const std::vector<QImage> read = ReportPages(state, {});
  ASSERT_EQ(read.size(), pages.size());
  for (std::size_t page = 0; page < read.size(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_LT(ShareDiffering(read[page], pages[page]), 0.005);
  }
}

TEST_F(ChartPicturesTest, UnwritableFolderIsReported) {
  state.TempDir = (folder.path() + QStringLiteral("/missing")).toStdString();
  const GraphPicturesResult result = SaveGraphPictures(charts, state);
  EXPECT_FALSE(result.ok);
  // Pictures are numbered from 1, and the first one already fails because the folder does not
  // exist.
  EXPECT_EQ(result.failedPicture, 1);
  EXPECT_EQ(result.path, state.TempDir + "/FVXGRAPH1.svg");
}

TEST_F(ChartPicturesTest, FailureLeavesNoOlderPictureBehind) {
  ASSERT_TRUE(SaveGraphPictures(charts, state).ok);
  // A folder in the way of picture 2: picture 1 is renewed, 2 fails, and the old 3 must go.
  ASSERT_TRUE(QFile::remove(Picture(2)));
  // A folder under the picture's own name makes just this one write fail while its neighbours stay
  // writable.
  ASSERT_TRUE(QDir().mkdir(Picture(2)));
  const GraphPicturesResult result = SaveGraphPictures(charts, state);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.failedPicture, 2);
  EXPECT_TRUE(QFileInfo::exists(Picture(1)));
  EXPECT_FALSE(QFileInfo::exists(Picture(3)));
  // The remaining steps are skipped: the step still holds the graph that failed.
  EXPECT_EQ(charts.Charts[2].title.front(), "Annual Hours of operation per percentage Flow Graph for Fans");
}

TEST_F(ChartPicturesTest, APlantedLinkIsReplacedNotFollowed) {
  const QString victim = folder.path() + QStringLiteral("/victim.txt");
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("the user's own file");
  file.close();
  // All three names lead to the same file, so a write through any of them would change its text.
  for (int number = 1; number <= 3; ++number) ASSERT_TRUE(QFile::link(victim, Picture(number)));
  ASSERT_TRUE(SaveGraphPictures(charts, state).ok);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("the user's own file"));
  for (int number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    EXPECT_FALSE(QFileInfo(Picture(number)).isSymLink());
    EXPECT_TRUE(QSvgRenderer(Picture(number)).isValid());
  }
}

TEST_F(ChartPicturesTest, NoFolderOfTheRunWritesNothingElsewhere) {
  state.TempDir.clear();
  EXPECT_FALSE(SaveGraphPictures(charts, state).ok);
  // An empty folder gives an empty path; simply joined with the file name it would point to the
  // root folder, which the next check looks at.
  EXPECT_EQ(GraphPicturePath(state.TempDir, 1), "");
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/FVXGRAPH1.svg")));
}

TEST_F(ChartPicturesTest, GraphTypeOutOfRangeIsAFailure) {
  // Both values must be refused on all three routes, and already at picture 1, before anything is
  // drawn in an unknown style.
  for (const SeriesKind style : {SeriesKind{0}, SeriesKind{7}}) {
    SCOPED_TRACE(static_cast<int>(style));
    state.GraphType = style;
    EXPECT_EQ(SaveGraphPictures(charts, state).failedPicture, 1);
    EXPECT_EQ(DrawGraphs(EnergyGraphsOf(estimate, state), state).failedPicture, 1);
    EXPECT_EQ(WriteGraphPictures(EnergyGraphsOf(estimate, state), state).failedPicture, 1);
  }
}

}  // namespace
}  // namespace fvx
