// The shown and plain number texts a project is opened, estimated and summarised with, made and
// read back by the program's functions and by the previous ones (tests/support), side by side.
// The figures are of the kinds the fields show: whole parameters, float parameters at their
// step's decimals, efficiency curves at 3 decimals, money and energy at none, paybacks at 1; one
// of them (150.25 at 1 decimal) is an exact half.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/format/NumberFormat.h"
#include "support/ReferenceNumberFormat.h"

namespace {

using namespace fvx;

constexpr Separators kEnglish{'.', ','};

struct Figure {
  int decimals;
  double value;
};

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures = [] {
    std::vector<Figure> all;
    for (const float value : {8760.0f, 400.0f, 60.0f, 1.0f, 0.0f, 1450.0f, 75.0f, 3.0f}) all.push_back({0, value});
    for (const float value : {0.97f, 1.15f, 0.12f, 0.08f}) all.push_back({2, value});
    for (const float value : {12.5f, 150.25f, 7.3f}) all.push_back({1, value});
    for (const float value : {0.7683f, 0.0033f}) all.push_back({4, value});
    for (const float value : {0.965f, 0.955f, 0.94f, 0.92f, 0.9f, 0.87f, 0.82f, 0.75f, 0.62f, 0.45f}) {
      all.push_back({3, value});
    }
    for (const double value : {123456.78, 1234567.4, 98765.432, 4321.4, 56789.01}) all.push_back({0, value});
    for (const double value : {1.8734, 2.5, 0.6667}) all.push_back({1, value});
    return all;
  }();
  return figures;
}

// Texts as the settings store and the project file hold them, and as the fields show them.
const std::vector<std::string> kStoredTexts = {"0.965",  "1",   "0.1",  "8760", "0.97",   "150.25", "0",    "12.5",
                                               "0.7683", "400", "-3.5", "1.15", "0.0033", "75",     "1450", "2.5"};
const std::vector<std::string> kShownTexts = {"8,760", "0.97", "150.3", "0.768", "1,234,568", "12.5",
                                              "0.965", "400",  "1.87",  "60",    "123,457",   "0.955"};

template <typename Format>
void FormatFigures(benchmark::State& bench, Format format) {
  for (auto _ : bench) {
    for (const auto& figure : Figures()) benchmark::DoNotOptimize(format(kEnglish, figure.decimals, figure.value));
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(Figures().size()));
}

template <typename Read>
void ReadStored(benchmark::State& bench, Read read) {
  for (auto _ : bench) {
    for (const auto& text : kStoredTexts) {
      double value = 0;
      benchmark::DoNotOptimize(read(text, value));
      benchmark::DoNotOptimize(value);
    }
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(kStoredTexts.size()));
}

template <typename Parse>
void ReadShown(benchmark::State& bench, Parse parse) {
  for (auto _ : bench) {
    for (const auto& text : kShownTexts) benchmark::DoNotOptimize(parse(kEnglish, text));
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(kShownTexts.size()));
}

BENCHMARK_CAPTURE(FormatFigures, FormatGrouped_previous,
                  [](const Separators& s, int d, double v) { return test::reference::FormatGrouped(s, d, v); });
BENCHMARK_CAPTURE(FormatFigures, FormatGrouped,
                  [](const Separators& s, int d, double v) { return FormatGrouped(s, d, v); });
BENCHMARK_CAPTURE(ReadStored, ReadPlainNumber_previous,
                  [](std::string_view t, double& v) { return test::reference::ReadPlainNumber(t, v); });
BENCHMARK_CAPTURE(ReadStored, ReadPlainNumber, [](std::string_view t, double& v) { return ReadPlainNumber(t, v); });
BENCHMARK_CAPTURE(ReadShown, ParseLocalNumber_previous,
                  [](const Separators& s, std::string_view t) { return test::reference::ParseLocalNumber(s, t); });
BENCHMARK_CAPTURE(ReadShown, ParseLocalNumber,
                  [](const Separators& s, std::string_view t) { return ParseLocalNumber(s, t); });
BENCHMARK_CAPTURE(ReadShown, ParseLocalInteger_previous,
                  [](const Separators& s, std::string_view t) { return test::reference::ParseLocalInteger(s, t); });
BENCHMARK_CAPTURE(ReadShown, ParseLocalInteger,
                  [](const Separators& s, std::string_view t) { return ParseLocalInteger(s, t); });

}  // namespace

BENCHMARK_MAIN();
