// The plant summary's PDF of 50,000 projects in 50 sites, side by side: painting and saving it
// whole, with and without every project in one list, as the window's painting thread does; the
// copy of the summary the window's thread makes before it hands the painting over, and the
// portfolio's charts it makes when a filter changes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "QtBenchmarkMain.h"
#include "core/summary/PlantSummary.h"
#include "core/summary/PortfolioCurve.h"
#include "platform/PlantSummaryRun.h"
#include "render/PlantSummaryPages.h"

namespace {

using namespace fvx;

constexpr int kProjects = 50000;
constexpr int kSites = 50;

// The test projects estimated once, then given again under the paths of a large plant.
const PlantSummary& LargePlant() {
  static const PlantSummary summary = [] {
    std::vector<ProjectOutcome> estimated;
    const PlantSummaryRun run;
    std::vector<std::string> files;
    for (const char* name :
         {"estimate_worked_example.BFV", "estimate_fan_kw_euro_custom.BFV", "estimate_pump_hp_pound_yearly.BFV",
          "life_fan_incentive_above_cost.BFV", "estimate_tie_rounding.BFV"}) {
      files.push_back(std::string(FERRAVIX_TEST_DATA) + "/" + name);
    }
    run.Estimate(files, 1, [&](ProjectOutcome&& outcome) {
      estimated.push_back(std::move(outcome));
      return true;
    });
    PlantSummary plant(run.ShownSeparators());
    plant.SetRoots({"/plant"});
    plant.Reserve(kProjects);
    for (int i = 0; i < kProjects; ++i) {
      ProjectOutcome outcome = estimated[i % estimated.size()];
      outcome.path = "/plant/site " + std::to_string(i % kSites) + "/project " + std::to_string(i) + ".BFV";
      plant.Add(outcome);
    }
    return plant;
  }();
  return summary;
}

void SavePdf(benchmark::State& state) {
  const PlantSummary& summary = LargePlant();
  QTemporaryDir folder;
  const std::string path = folder.filePath(QStringLiteral("summary.pdf")).toStdString();
  const SummaryPaper paper{state.range(0) != 0, {}};
  for (auto _ : state) {
    if (!SavePlantSummaryPdf(summary, {"Plant Summary", "1/3/2027", {}}, path, paper)) state.SkipWithError("not saved");
  }
}
BENCHMARK(SavePdf)->ArgName("allRows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void CopyForThePaintingThread(benchmark::State& state) {
  const PlantSummary& summary = LargePlant();
  for (auto _ : state) {
    PlantSummary copy(summary);
    benchmark::DoNotOptimize(copy.Rows().data());
  }
}
BENCHMARK(CopyForThePaintingThread)->Unit(benchmark::kMillisecond);

// What the window's thread does when a filter changes: the portfolio's curves and their charts.
void PortfolioCharts(benchmark::State& state) {
  const PlantSummary& summary = LargePlant();
  for (auto _ : state) {
    for (const PortfolioCurve& curve : PortfolioCurvesOf(summary)) {
      benchmark::DoNotOptimize(PortfolioChartOf(curve, {}).series.data());
    }
  }
}
BENCHMARK(PortfolioCharts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn<QGuiApplication>(argc, argv); }
