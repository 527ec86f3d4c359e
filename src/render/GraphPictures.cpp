#include "render/GraphPictures.h"

#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>

#include "core/analysis/EnergyCharts.h"
#include "core/project/NumberFormat.h"
#include "core/report/EstimationReport.h"
#include "core/project/ProjectState.h"
#include "render/ChartPainter.h"

namespace fvx {
namespace {

// The report's picture frames are 180.9 x 75.5 mm: about 2.4 to 1.
constexpr int kPictureWidth = 960;
constexpr int kPictureHeight = 400;

// Written to a temporary file and renamed over the old picture, so a failed write leaves no half file.
bool WritePicture(const Chart& chart, const Separators& separators, const QString& path) {
  QSaveFile file(path);
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(QSize(kPictureWidth, kPictureHeight));
  generator.setViewBox(QRect(0, 0, kPictureWidth, kPictureHeight));
  generator.setResolution(96);
  QPainter painter;
  if (!file.open(QIODevice::WriteOnly) || !painter.begin(&generator)) return false;
  ChartPainter(separators).Paint(painter, QRectF(0, 0, kPictureWidth, kPictureHeight), chart);
  painter.end();
  return file.commit();
}

}  // namespace

GraphPicturesResult SaveGraphPictures(EnergyCharts& charts, const ProjectState& state) {
  using Draw = void (EnergyCharts::*)();
  const Draw graphs[] = {&EnergyCharts::DrawCostGraph, &EnergyCharts::DrawHoursGraph, &EnergyCharts::DrawTimeGraph};
  for (int number = 1; number <= 3; ++number) {
    (charts.*graphs[number - 1])();
    const Chart* chart = charts.SelectedChart();
    const std::string path = GraphPicturePath(state.TempDir, number);
    if (chart == nullptr || !WritePicture(*chart, SeparatorsOf(state), QString::fromStdString(path))) {
      for (int stale = number; stale <= 3; ++stale) QFile::remove(QString::fromStdString(GraphPicturePath(state.TempDir, stale)));
      return {false, number, path};
    }
  }
  charts.DrawCostGraph();
  return {};
}

}  // namespace fvx
