// Reading a plant's log into a duty cycle, as the import dialog and --duty do: a year of
// one-minute readings with ISO times (525,600 lines), from a file, in the two layouts plants
// export most, and the same without times. Target: at most 0.3 s for the year.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/dutylog/DutyLogReader.h"

namespace {

constexpr int kMinutesOfYear = 525'600;

// A folder of this run alone for the logs, removed when it ends.
struct LogFolder {
  LogFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ferravix-duty-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~LogFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// A year of minutes from 2023-01-01, flow wandering over the range; written once per layout.
std::string YearLog(char separator, char decimal, bool timed) {
  static const LogFolder folder;
  const std::string path = folder.path / (std::to_string(separator) + decimal + (timed ? "timed" : "untimed") + ".csv");
  if (std::filesystem::exists(path)) return path;
  std::ofstream out(path, std::ios::binary);
  out << (timed ? "time" + std::string(1, separator) : "") << "flow\n";
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int month = 0, day = 1;
  char line[64];
  for (int minute = 0; minute < kMinutesOfYear; ++minute) {
    const int flow = 200 + (minute * 37) % 800;  // tenths of a percent
    const int length = timed ? std::snprintf(line, sizeof line, "2023-%02d-%02dT%02d:%02d:00%c%d%c%d\n", month + 1, day,
                                             minute / 60 % 24, minute % 60, separator, flow / 10, decimal, flow % 10)
                             : std::snprintf(line, sizeof line, "%d%c%d\n", flow / 10, decimal, flow % 10);
    out.write(line, length);
    if (minute % 1440 == 1439 && ++day > kDays[month]) {
      day = 1;
      ++month;
    }
  }
  return path;
}

void Read(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    const fvx::DutyLogOutcome outcome = fvx::ReadDutyLog(in, {});
    if (!outcome.duty) state.SkipWithError("the log gave no duty cycle");
    benchmark::DoNotOptimize(outcome.duty);
  }
  state.SetItemsProcessed(state.iterations() * kMinutesOfYear);
}

void BM_YearOfMinutesCommaPoint(benchmark::State& state) { Read(state, YearLog(',', '.', true)); }
void BM_YearOfMinutesSemicolonComma(benchmark::State& state) { Read(state, YearLog(';', ',', true)); }
void BM_YearOfMinutesUntimed(benchmark::State& state) { Read(state, YearLog(',', '.', false)); }

BENCHMARK(BM_YearOfMinutesCommaPoint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfMinutesSemicolonComma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearOfMinutesUntimed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
