// Saving and opening a project as the main window does (write; test read then load read), and
// opening a 100 MB file, which the reader streams line by line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/analysis/FanFormCustomerPage.h"
#include "core/parameters/ParameterRegistration.h"
#include "core/parameters/ParameterTable.h"
#include "core/setup/TMULTIP.h"
#include "core/shell/ProjectDocument.h"
#include "core/state/ProjectState.h"
#include "platform/HeadlessDialogs.h"
#include "platform/HeadlessPlatform.h"
#include "platform/QtSystem.h"
#include "support/FakePlatform.h"

namespace {

using namespace fvx;

// Members are built in the order they are declared, and the later ones take the earlier ones by
// reference: dialogs writes to boxes, services uses dialogs, store and system, and file needs
// state, parameters, customer, setup and platform. Moving a member above one it uses would hand
// over an object not yet built.
struct Program {
  Program() {
    // Runs in the constructor's body, when every member it is given already exists.
    RegisterParameters(parameters, state, platform);
    customer.PREPFOR.text = "Jürgen Müller";
    customer.PROJECTNAME.text = "Cooling water pump, hall 3";
  }
  std::ostringstream boxes;
  HeadlessDialogs dialogs{boxes};
  test::MemoryRegistry store;
  QtSystem system;
  HeadlessPlatform services{dialogs, store, system};
  Platform& platform = services.platform;
  ProjectState state;
  ParameterTable parameters;
  TMULTIP setup{state, parameters, platform};
  FanFormCustomerPage customer;
  ProjectDocument file{state, parameters, customer, setup, platform};
};

// The name is fixed, so each benchmark passes its own to keep the files apart.
std::string BenchFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void SaveProject(benchmark::State& run) {
  Program program;
  const std::string path = BenchFile("ferravix-bench-save.BFV");
  // From the second iteration on, the path already holds the file of the one before.
  for (auto _ : run) benchmark::DoNotOptimize(program.file.WriteProjectFile(path));
  std::filesystem::remove(path);
}
BENCHMARK(SaveProject)->Unit(benchmark::kMicrosecond);

void OpenProject(benchmark::State& run) {
  Program program;
  const std::string path = BenchFile("ferravix-bench-open.BFV");
  // Written once before the timed loop, so that only reading is measured.
  program.file.WriteProjectFile(path);
  for (auto _ : run) {
    // As the Open command does: a test read and a load read, from one reading of the file.
    benchmark::DoNotOptimize(program.file.ReadCheckedProjectFile(path));
  }
  std::filesystem::remove(path);
}
BENCHMARK(OpenProject)->Unit(benchmark::kMicrosecond);

void OpenHundredMegabyteFile(benchmark::State& run) {
  Program program;
  const std::string path = BenchFile("ferravix-bench-large.BFV");
  {
    // The inner block closes the stream, so the whole file is flushed before the first read.
    std::ofstream out(path, std::ios::binary);
    out << "[APPLICATION]\r\nFAN\r\n[POWER]\r\nHP\r\n[CURRENCY MODE]\r\n1\r\n[DATA ENERGY SAVER]\r\n";
    // 14 characters, 1,010 spaces and the line end make 1,026 bytes; 102,400 such lines give about
    // 105 million bytes.
    const std::string line = "P001=A1-01=12;" + std::string(1010, ' ') + "\r\n";
    for (int i = 0; i < 100 * 1024; ++i) out << line;
  }
  for (auto _ : run) {
    benchmark::DoNotOptimize(program.file.ReadProjectFile(path, ReadMode::Load));
  }
  // The size is taken from the file itself, so this must come before the removal.
  run.SetBytesProcessed(static_cast<std::int64_t>(run.iterations()) *
                        static_cast<std::int64_t>(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}
BENCHMARK(OpenHundredMegabyteFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
