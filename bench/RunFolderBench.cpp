// What a run's own temporary folder costs a run: made (with the sweep of the folders beside it),
// locked, holding the three graph pictures, and removed at the end; beside it, the three
// pictures alone written into a folder that already exists.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "platform/RunFolder.h"

namespace {

void WritePictures(const std::string& folder) {
  for (int n = 1; n <= 3; ++n) std::ofstream(folder + "/FVXGRAPH" + std::to_string(n) + ".svg") << "<svg/>";
}

void BM_RunFolderWithPictures(benchmark::State& bench) {
  QTemporaryDir root;
  for (auto _ : bench) {
    fvx::RunFolder folder(root.path().toStdString());
    WritePictures(folder.Path());
  }
}
BENCHMARK(BM_RunFolderWithPictures)->Unit(benchmark::kMicrosecond);

void BM_PicturesInASharedFolder(benchmark::State& bench) {
  QTemporaryDir root;
  for (auto _ : bench) WritePictures(root.path().toStdString());
}
BENCHMARK(BM_PicturesInASharedFolder)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
