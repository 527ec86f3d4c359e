// Side by side: the typed estimate of a project, and one full estimation as the wizard runs it
// whenever the duty cycle totals 100: the wizard's
// ComputeEnergy, the estimate of its fields, then ShowEnergyResults filling the Energy Estimation
// page with that estimate's texts (PageOf). The program's models are built as at start-up,
// over an empty settings store, with the worked example's fan and both custom controls; run 1
// puts the drive on the real system (40 % static share, 80 % motor load, 25 % minimum speed,
// 125 % shut-off head), so the two runs side by side show what its terms and warnings cost.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/estimate/Estimate.h"
#include "core/estimate/ShownInputs.h"
#include "core/shell/ProgramModels.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessProgram.h"
#include "platform/QtSystem.h"
#include "support/FakePlatform.h"

namespace {

using namespace fvx;

void FullEstimation(benchmark::State& run) {
  HeadlessDialogs dialogs;
  test::MemoryRegistry store;
  QtSystem system;
  HeadlessProgram program(dialogs, store, system);
  program.Start();
  ProgramModels& models = program.models();
  models.state.ApplicationCode = ApplicationCode::Fan;
  models.state.Custom1Selected = models.state.Custom2Selected = true;
  TFANFORM& wizard = models.fanform;
  wizard.FormShow();  // the default fields: 24 h, 7 days, 52 weeks, 150 HP, duty 1, 2, 9 ... 0 %
  const bool realSystem = run.range(0) == 1;
  if (realSystem) {
    wizard.A179.text = "40";
    wizard.A180.text = "80";
    wizard.A181.text = "25";
    wizard.A182.text = "125";
  }
  for (auto _ : run) {
    wizard.ComputeEnergy(ApplicationCode::Fan);
    wizard.ShowEnergyResults(ApplicationCode::Fan);
    benchmark::DoNotOptimize(wizard.PAYBACKVALUE1.text.data());
  }
  const char* expected = realSystem ? "$ 17,630" : "$ 22,044";
  if (wizard.VAL1.text != expected) run.SkipWithError(("unexpected estimate: " + wizard.VAL1.text).c_str());
  if (realSystem && !wizard.SystemWarningsNote.visible) run.SkipWithError("no warnings on the real system");
}
BENCHMARK(FullEstimation)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same project's typed estimate alone, from the worked example read as its fields show it:
// what --estimate, the summary and the page compute, before any text is made of it; run 1 on
// the real system as above.
void TypedEstimate(benchmark::State& run) {
  Project project;
  project.custom1.compared = project.custom2.compared = true;
  if (run.range(0) == 1) {
    project.staticShare = 40;
    project.motorLoad = 80;
    project.minimumSpeed = 25;
    project.shutoffHead = 125;
  }
  EfficiencyCurve evenDrive;  // the setup's drive curve of a fresh store
  evenDrive.fill(0.97);
  const EstimateInputs inputs = ShownInputsOf(project, evenDrive);
  for (auto _ : run) {
    const Estimate estimate = EstimateOf(inputs);
    benchmark::DoNotOptimize(estimate.savings[0].payback.years);
  }
  if (!EstimateOf(inputs).complete) run.SkipWithError("the estimate is blank");
}
BENCHMARK(TypedEstimate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
