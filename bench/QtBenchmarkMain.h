#pragma once
// The main of a benchmark program that needs Qt's application object: QCoreApplication, or
// QGuiApplication for one that paints (on the offscreen platform when there is no display).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <type_traits>

template <typename Application>
int RunBenchmarksIn(int argc, char** argv) {
  if constexpr (std::is_same_v<Application, QGuiApplication>) {
    if (std::getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  Application application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
