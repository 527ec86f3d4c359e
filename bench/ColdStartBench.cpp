// Cold start of the desktop program to its main window shown, side by side with a bare Qt
// Widgets program that shows one window. Each iteration starts a fresh process; the peak memory
// of the children is reported as a counter. Without a display the offscreen platform is used,
// and a private settings folder keeps the user's own store out of the measurement.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs `program` with `arguments` and waits; the peak resident size of that child in kB.
long RunOnce(const std::string& program, std::vector<std::string> arguments, benchmark::State& state) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    state.SkipWithError("the program could not be started");
    return 0;
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
  return usage.ru_maxrss;
}

void PrepareEnvironment() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const auto folder = std::filesystem::temp_directory_path() / ("ferravix-coldstart-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "runtime");
  std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
}

void ColdStart(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments) {
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, RunOnce(program, arguments, state));
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}

void BM_ColdStartFerravix(benchmark::State& state) { ColdStart(state, FERRAVIX_PROGRAM, {"--quit-after-show"}); }
void BM_ColdStartBareWidgetsWindow(benchmark::State& state) { ColdStart(state, BARE_WIDGETS_WINDOW, {}); }

BENCHMARK(BM_ColdStartBareWidgetsWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ColdStartFerravix)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  PrepareEnvironment();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
