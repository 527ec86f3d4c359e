// One full estimation as the wizard runs it whenever the duty cycle totals 100: the calculation
// of every method, then the Energy Estimation page filled from it (sorts, paybacks, CO2 line).
#include <benchmark/benchmark.h>

#include "core/analysis/EnergyCalculation.h"
#include "core/analysis/EnergyResultsPage.h"
#include "core/project/ProjectState.h"

namespace {

using namespace fvx;

// The fan of the worked example, with both custom controls compared.
void PrepareFan(ProjectState& state) {
  const char* duty[] = {"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"};
  const EfficiencyCurve damper{1, 0.768, 0.573, 0.41, 0.279, 0.177, 0.101, 0.049, 0.018, 0.003};
  const EfficiencyCurve vane{1, 0.81, 0.64, 0.49, 0.36, 0.25, 0.16, 0.091, 0.04, 0.01};
  for (int k = 0; k < 10; ++k) state.DutyCycleText[k] = duty[k];
  state.EfficiencyCurves = {EfficiencyCurve{}, damper, vane, damper, EfficiencyCurve{}, EfficiencyCurve{}};
  state.EfficiencyCurves[CurveVFDE].fill(0.97);
  state.EfficiencyCurves[CurveC1E].fill(1.0);
  state.EfficiencyCurves[CurveC2E].fill(0.9);
  state.Custom1Selected = state.Custom2Selected = true;
  state.CustomTitle1Text = "Custom Control 1";
  state.CustomTitle2Text = "Custom Control 2";
  state.PowerFactor = 0.7457;
  state.CarbonFactorCoal = 0.705;
}

void FullEstimation(benchmark::State& run) {
  ProjectState state;
  PrepareFan(state);
  FanFormEstimationPage page;
  EnergyResultsPage results(page, state);
  const EnergyFieldTexts fields{"24", "7", "52", "10.00", "150.0", "95.0", "0", "12,000"};
  CarbonSourceChoice carbon;
  carbon.checked[0] = true;
  carbon.source = {"Coal", "Natural Gas", "Oil", ""};
  carbon.introduction = "Carbon Dioxide (CO2) savings estimation based on electricity produced from";
  for (auto _ : run) {
    ComputeEnergy(state, fields, 1);
    results.Show(1, false, carbon);
    benchmark::DoNotOptimize(page.PAYBACKVALUE1.text.data());
  }
}
BENCHMARK(FullEstimation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
