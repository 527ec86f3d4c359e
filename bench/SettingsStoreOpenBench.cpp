// What the check for a damaged settings store adds to opening it: a full store of a later start,
// opened and read by the bare INI reader, and by the program's store, which reads the file's
// bytes and parses it once more before it opens it. The file is written again before every
// open, so that no open is served from the INI reader's cache.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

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

// The bytes of the store a first start leaves behind.
QByteArray FullStore(const QString& path) {
  {
    HeadlessDialogs dialogs;
    QSettingsRegistry registry(path);
    QtSystem system;
    HeadlessPlatform services(dialogs, registry, system);
    ProjectState state;
    ParameterTable parameters;
    RegisterParameters(parameters, state, services.platform);
    TMULTIP(state, parameters, services.platform).Load_OPT2();
    registry.Flush();
  }
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

template <typename Open>
void OpenStore(benchmark::State& bench, Open open) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("FVX.conf"));
  const QByteArray bytes = FullStore(path);
  for (auto _ : bench) {
    bench.PauseTiming();
    QFile::remove(path);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    bench.ResumeTiming();
    open(path);
  }
}

void BareReader(benchmark::State& bench) {
  OpenStore(bench, [](const QString& path) {
    QSettings settings(path, QSettings::IniFormat);
    benchmark::DoNotOptimize(settings.value(QStringLiteral("SOFTWARE/Brennivaldatronics/FVX/SETUP/EFF/DE90")));
  });
}

void CheckedStore(benchmark::State& bench) {
  OpenStore(bench, [](const QString& path) {
    QSettingsRegistry store(path);
    benchmark::DoNotOptimize(store.ReadValue("SOFTWARE\\Brennivaldatronics\\FVX\\SETUP\\EFF", "DE90"));
  });
}

BENCHMARK(BareReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(CheckedStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
