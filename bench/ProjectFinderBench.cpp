// What the plant summary's search of its folders costs on a chain of folders each inside the
// last (a deep archive), against the same number of folders side by side: a search whose cost
// per folder stays the same at any depth takes about as long for both; and a plant of a hundred
// thousand projects in halls of a thousand.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/summary/ProjectFinder.h"

namespace {

namespace fs = std::filesystem;

// `depth` folders one inside the next, with a project at the bottom; made through relative
// paths, because the whole chain's path may be longer than one path the system takes.
void MakeChain(const fs::path& root, int depth) {
  const fs::path start = fs::current_path();
  fs::current_path(root);
  for (int level = 0; level < depth; ++level) {
    fs::create_directory("d");
    fs::current_path("d");
  }
  std::ofstream("fan.BFV") << "[APPLICATION]\r\nFAN\r\n";
  fs::current_path(start);
}

void MakeRow(const fs::path& root, int count) {
  for (int n = 0; n < count; ++n) fs::create_directory(root / std::to_string(n));
  std::ofstream(root / "0" / "fan.BFV") << "[APPLICATION]\r\nFAN\r\n";
}

// The count of projects found shows that the bottom of the chain was reached.
void Search(benchmark::State& bench, const QTemporaryDir& root) {
  std::size_t found = 0;
  for (auto _ : bench) found = fvx::FindProjects({root.path().toStdString()}).files.size();
  bench.counters["found"] = static_cast<double>(found);
}

void BM_DeepChainOfFolders(benchmark::State& bench) {
  QTemporaryDir root;
  MakeChain(root.path().toStdString(), static_cast<int>(bench.range(0)));
  Search(bench, root);
}
BENCHMARK(BM_DeepChainOfFolders)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_FoldersSideBySide(benchmark::State& bench) {
  QTemporaryDir root;
  MakeRow(root.path().toStdString(), static_cast<int>(bench.range(0)));
  Search(bench, root);
}
BENCHMARK(BM_FoldersSideBySide)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// A plant as a share drive holds it: halls of 1,000 projects each, side by side.
void BM_PlantOfHalls(benchmark::State& bench) {
  QTemporaryDir root;
  for (int hall = 0; hall < bench.range(0); ++hall) {
    const fs::path folder = fs::path(root.path().toStdString()) / ("hall" + std::to_string(hall));
    fs::create_directory(folder);
    for (int n = 0; n < 1000; ++n) std::ofstream(folder / ("project" + std::to_string(n) + ".BFV"));
  }
  Search(bench, root);
}
BENCHMARK(BM_PlantOfHalls)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
