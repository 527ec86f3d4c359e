// What start-up and the setup window's OK wait for in the settings store: the first load of a
// new user (every value missing, all of them written), a later start on a full store, and OK.
// The store is the real INI file in a temporary folder.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "QtBenchmarkMain.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ProjectState.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessPlatform.h"
#include "platform/QSettingsRegistry.h"
#include "platform/QtSystem.h"

namespace {

using namespace fvx;

// One run of the program on the store at `path`: the registered table and the setup model.
struct Run {
  explicit Run(const QString& path) : registry(path) {
    RegisterParameters(parameters, state, services.platform);
    setup = std::make_unique<TMULTIP>(state, parameters, services.platform);
  }
  HeadlessDialogs dialogs;
  QSettingsRegistry registry;
  QtSystem system;
  HeadlessPlatform services{dialogs, registry, system};
  ProjectState state;
  ParameterTable parameters;
  std::unique_ptr<TMULTIP> setup;
};

void FirstStart(benchmark::State& bench) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("FVX.conf"));
  for (auto _ : bench) {
    bench.PauseTiming();
    QFile::remove(path);
    Run run(path);
    bench.ResumeTiming();
    run.setup->Load_OPT2();
  }
}

void LaterStart(benchmark::State& bench) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("FVX.conf"));
  Run(path).setup->Load_OPT2();
  for (auto _ : bench) {
    bench.PauseTiming();
    Run run(path);
    bench.ResumeTiming();
    run.setup->Load_OPT2();
  }
}

void SetupOk(benchmark::State& bench) {
  QTemporaryDir folder;
  Run run(folder.filePath(QStringLiteral("FVX.conf")));
  run.setup->Load_OPT2();
  for (auto _ : bench) run.setup->SelectBClick();
}

BENCHMARK(FirstStart)->Unit(benchmark::kMillisecond);
BENCHMARK(LaterStart)->Unit(benchmark::kMillisecond);
BENCHMARK(SetupOk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn<QCoreApplication>(argc, argv); }
