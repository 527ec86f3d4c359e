#include "render/GraphPictures.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QPainter>
#include <QSvgGenerator>

#include <cerrno>
#include <functional>
#include <utility>

#include "core/analysis/EnergyCharts.h"
#include "core/format/NumberFormat.h"
#include "core/report/EstimationReport.h"
#include "core/state/ProjectState.h"
#include "render/ChartPainter.h"

namespace fvx {
namespace {

// The old picture goes first (a link under its name is removed, not followed); the new one is
// created exclusively, so nothing that appears under the name in between is written to.
bool OpenExclusively(QFile& file, const std::string& path) {
  if (path.empty() || (::unlink(path.c_str()) != 0 && errno != ENOENT)) return false;
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  if (file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(descriptor);
  return false;
}

bool PaintPicture(const DrawnGraph& graph, QFile& file) {
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(DrawnGraph::Size().toSize());
  generator.setViewBox(QRectF(QPointF(0, 0), DrawnGraph::Size()));
  generator.setResolution(96);
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  graph.Paint(painter);
  return painter.end() && file.flush() && file.error() == QFileDevice::NoError;
}

// A picture that could not be written whole is removed, so no half file reaches a report.
bool WritePicture(const DrawnGraph& graph, const std::string& path) {
  QFile file;
  if (!OpenExclusively(file, path)) return false;
  const bool written = PaintPicture(graph, file);
  file.close();
  if (!written) ::unlink(path.c_str());
  return written;
}

GraphPicturesResult Failed(const ProjectState& state, int number) {
  for (int stale = number; stale <= 3; ++stale) ::unlink(GraphPicturePath(state.TempDir, stale).c_str());
  return {false, number, GraphPicturePath(state.TempDir, number), {}};
}

}  // namespace

void DrawnGraph::Paint(QPainter& painter) const {
  ChartPainter(separators).Paint(painter, QRectF(QPointF(0, 0), Size()), chart);
}

namespace {

// The graphs one by one, `chartOf` giving picture `number`'s (nullptr when GraphType names no style).
GraphPicturesResult Graphs(const std::function<const Chart*(int number)>& chartOf, const ProjectState& state,
                           bool writePictures) {
  GraphPicturesResult result;
  for (int number = 1; number <= 3; ++number) {
    const Chart* chart = chartOf(number);
    const std::string path = GraphPicturePath(state.TempDir, number);
    if (chart == nullptr) return Failed(state, number);
    DrawnGraph graph{*chart, SeparatorsOf(state)};
    if (writePictures && !WritePicture(graph, path)) return Failed(state, number);
    result.drawn.emplace(path, std::move(graph));
  }
  return result;
}

GraphPicturesResult Graphs(const ReportGraphs& graphs, const ProjectState& state, bool writePictures) {
  return Graphs([&graphs](int number) { return graphs ? &(*graphs)[static_cast<std::size_t>(number - 1)] : nullptr; },
                state, writePictures);
}

}  // namespace

GraphPicturesResult SaveGraphPictures(EnergyCharts& charts, const ProjectState& state) {
  GraphPicturesResult result = Graphs(
      [&charts](int number) {
        charts.DrawSelectedGraph(number - 1);
        return charts.SelectedChart();
      },
      state, true);
  if (result.ok) charts.DrawCostGraph();
  return result;
}

GraphPicturesResult WriteGraphPictures(const ReportGraphs& graphs, const ProjectState& state) {
  return Graphs(graphs, state, true);
}

GraphPicturesResult DrawGraphs(const ReportGraphs& graphs, const ProjectState& state) {
  return Graphs(graphs, state, false);
}

}  // namespace fvx
