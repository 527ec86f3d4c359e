// Drawing one energy chart in 3D, as the graph step and the report pictures do: into a
// 1000 x 600 image, and into an SVG document in memory. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "QtBenchmarkMain.h"
#include "core/analysis/EnergyCharts.h"
#include "core/state/ProjectState.h"
#include "render/ChartPainter.h"

namespace {

using namespace fvx;

// A fan project with both custom controls: five series of eleven points in every chart.
ProjectState FanProject() {
  ProjectState state;
  state.ApplicationCode = ApplicationCode::Fan;
  state.Custom1Selected = state.Custom2Selected = true;
  state.CustomTitle1Text = "Bypass";
  state.CustomTitle2Text = "Eddy Clutch";
  return state;
}

// Its estimate: the drive, the damper, the vane and the two custom controls, in that order.
Estimate FanEstimate() {
  Estimate estimate;
  estimate.application = ApplicationCode::Fan;
  estimate.complete = true;
  using enum ComparedMethod;
  for (ComparedMethod method : {Drive, OutletDamper, InletVane, Custom1, Custom2}) {
    estimate.methods.push_back(MethodFigures{.method = method});
  }
  for (std::size_t k = 0; k < 10; ++k) {
    const double flow = (10.0 - static_cast<double>(k)) / 10;
    estimate.methods[0].yearCost[k] = 90000 * flow * flow * flow;
    estimate.methods[1].yearCost[k] = 90000 * (0.6 + 0.4 * flow);
    estimate.methods[2].yearCost[k] = 90000 * (0.4 + 0.6 * flow * flow);
    estimate.methods[3].yearCost[k] = 80000 * flow;
    estimate.methods[4].yearCost[k] = 85000 * flow * flow;
  }
  return estimate;
}

void ChartIntoImage(benchmark::State& run) {
  ProjectState state = FanProject();
  const Estimate estimate = FanEstimate();
  EnergyCharts charts(state, estimate);
  charts.DrawCostGraph();
  const Chart& chart = charts.Charts[static_cast<std::size_t>(run.range(0) - 1)];
  const ChartPainter painter(SeparatorsOf(state));
  QImage image(1000, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : run) {
    QPainter device(&image);
    painter.Paint(device, QRectF(0, 0, 1000, 600), chart);
    device.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void ChartIntoSvg(benchmark::State& run) {
  ProjectState state = FanProject();
  const Estimate estimate = FanEstimate();
  EnergyCharts charts(state, estimate);
  charts.DrawCostGraph();
  const Chart& chart = charts.Charts[static_cast<std::size_t>(run.range(0) - 1)];
  const ChartPainter painter(SeparatorsOf(state));
  for (auto _ : run) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(960, 400));
    generator.setViewBox(QRect(0, 0, 960, 400));
    QPainter device(&generator);
    painter.Paint(device, QRectF(0, 0, 960, 400), chart);
    device.end();
    benchmark::DoNotOptimize(buffer.data().size());
  }
}

// Argument: the GraphType of the chart, 1 area ... 6 fast line.
BENCHMARK(ChartIntoImage)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartIntoSvg)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn<QGuiApplication>(argc, argv); }
