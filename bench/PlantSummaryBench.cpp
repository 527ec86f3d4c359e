// The plant summary, side by side: the program's whole start-up and the reading of the settings
// in effect that a summary runs once instead; one project opened, estimated and made a row, 100
// projects on one core, and 10,000 projects on all cores.
// The projects are copies of the test projects that estimate, over a user's settings store as
// the program's own start-up leaves it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "QtBenchmarkMain.h"
#include "core/settings/DeferredFlushRegistry.h"
#include "core/summary/PlantSummary.h"
#include "platform/ContentFingerprint.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessProgram.h"
#include "platform/PlantSummaryRun.h"
#include "platform/ProjectEstimator.h"

namespace {

using namespace fvx;
namespace fs = std::filesystem;

const char* const kProjects[] = {"estimate_worked_example.BFV", "estimate_fan_kw_euro_custom.BFV",
                                 "estimate_pump_hp_pound_yearly.BFV", "estimate_pump_kw_custom_currency.BFV",
                                 "estimate_tie_rounding.BFV"};

// `count` project files in a folder of this run, the test projects in turn.
std::vector<std::string> Projects(const QTemporaryDir& folder, int count) {
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) {
    const fs::path source = fs::path(FERRAVIX_TEST_DATA) / kProjects[i % std::size(kProjects)];
    const fs::path target = fs::path(folder.path().toStdString()) / ("project" + std::to_string(i) + ".BFV");
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    files.push_back(target.string());
  }
  return files;
}

// The store a user of the program has: what one start-up writes into a new one.
QString UsersStore(const QTemporaryDir& folder) {
  const QString path = folder.filePath(QStringLiteral("FVX.conf"));
  QSettingsRegistry store(path);
  DeferredFlushRegistry registry(store);
  std::vector<std::string> messages;
  HeadlessDialogs dialogs(messages);
  QtSystem system;
  HeadlessProgram program(dialogs, registry, system);
  program.Start();
  registry.EndDeferral();
  return path;
}

struct Setup {
  QTemporaryDir folder;
  PlantSummaryRun run{UsersStore(folder)};
};

// The settings store a user's start-up left, read as a summary reads it, and the system a
// summary's projects see.
struct UsersSettings {
  QTemporaryDir folder;
  const SettingsSnapshot store = ReadSettingsSnapshot(UsersStore(folder));
  QtSystem qtSystem;
  WorkerSystem system{qtSystem};
};

void StartProgram(benchmark::State& state) {
  UsersSettings settings;
  for (auto _ : state) {
    std::vector<std::string> messages;
    HeadlessDialogs dialogs(messages);
    SnapshotRegistry registry(settings.store.values);
    HeadlessProgram program(dialogs, registry, settings.system);
    program.Start();
    benchmark::DoNotOptimize(program.models().state.ProjectActive);
  }
}
BENCHMARK(StartProgram)->Unit(benchmark::kMicrosecond);

void ReadSettingsInEffect(benchmark::State& state) {
  UsersSettings settings;
  for (auto _ : state) {
    const ProjectEstimator estimator(settings.store.values, settings.system);
    benchmark::DoNotOptimize(estimator.StartupMessages());
  }
}
BENCHMARK(ReadSettingsInEffect)->Unit(benchmark::kMicrosecond);

// A summary of 100 projects per iteration on one core, as the command runs one: the settings
// in effect read once, then each project opened, estimated and made a row. The figure that counts is the time per
// project.
void OpenEstimateAndRowOnOneCore(benchmark::State& state) {
  QTemporaryDir folder;
  const QString store = UsersStore(folder);
  const std::vector<std::string> files = Projects(folder, 100);
  bool clean = true;
  for (auto _ : state) {
    const PlantSummaryRun run(store);
    PlantSummary summary(run.ShownSeparators());
    run.Estimate(files, 1, [&](ProjectOutcome&& outcome) {
      summary.Add(outcome);
      return true;
    });
    clean = clean && summary.AllClean() && summary.Rows().size() == files.size();
  }
  if (!clean) state.SkipWithError("a project was not estimated cleanly");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
  state.counters["perProject"] = benchmark::Counter(
      static_cast<double>(files.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(OpenEstimateAndRowOnOneCore)->Unit(benchmark::kMicrosecond);

// One project opened, estimated (its fingerprint made from the bytes read) and made a row on this
// thread, over the settings in effect read once: the work each project of a summary costs, without the
// summary's threads and hand-overs.
void OneProjectOpenEstimateAndRow(benchmark::State& state) {
  UsersSettings settings;
  QTemporaryDir folder;
  const std::vector<std::string> files = Projects(folder, static_cast<int>(std::size(kProjects)));
  const ProjectEstimator estimator(settings.store.values, settings.system);
  PlantSummary summary;
  std::size_t next = 0;
  for (auto _ : state) {
    summary.Add(estimator.Estimate(files[next]));
    next = (next + 1) % files.size();
    if (summary.Rows().size() == 1000) summary.Clear();
  }
  if (!summary.AllClean()) state.SkipWithError("a project was not estimated cleanly");
}
BENCHMARK(OneProjectOpenEstimateAndRow)->Unit(benchmark::kMicrosecond);

// The part of a project's work that its fingerprint takes: the SHA-256 of one project file's bytes.
void FingerprintOfOneProject(benchmark::State& state) {
  std::ifstream in(fs::path(FERRAVIX_TEST_DATA) / kProjects[0], std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  for (auto _ : state) {
    ContentFingerprint fingerprint;
    fingerprint.Add(bytes);
    benchmark::DoNotOptimize(fingerprint.Result());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(FingerprintOfOneProject)->Unit(benchmark::kMicrosecond);

void TenThousandProjectsOnAllCores(benchmark::State& state) {
  Setup setup;
  const std::vector<std::string> files = Projects(setup.folder, 10000);
  for (auto _ : state) {
    PlantSummary summary(setup.run.ShownSeparators());
    setup.run.Estimate(files, PlantSummaryRun::AllCores(), [&](ProjectOutcome&& outcome) {
      summary.Add(outcome);
      return true;
    });
    if (summary.Rows().size() != files.size()) state.SkipWithError("rows missing");
  }
  state.counters["threads"] = PlantSummaryRun::AllCores();
}
BENCHMARK(TenThousandProjectsOnAllCores)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn<QCoreApplication>(argc, argv); }
