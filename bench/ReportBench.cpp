// What a user waits for around the report: preparing it (filling the template from the wizard,
// the setup and the state) and writing it in each export format.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>

#include "QtBenchmarkMain.h"
#include "core/report/EstimationReport.h"
#include "core/state/ProjectState.h"
#include "render/export/ReportExporter.h"

namespace {

struct Sample {
  fvx::ProjectState state;
  fvx::ReportSources sources;
};

// Built on the first call and shared by reference afterwards, so its cost stays outside the timed
// loops and it comes after main has made the application object.
Sample& TheSample() {
  static Sample sample = [] {
    // Static so that the folder and the picture in it outlive this lambda; TempDir names it for
    // the rest of the run.
    static QTemporaryDir folder;
    Sample s;
    s.state.TempDir = folder.path().toStdString();
    // The stream is a temporary closed at the end of the statement, so the picture is complete on
    // disk before a benchmark starts.
    std::ofstream(s.state.TempDir + "/FVXGRAPH1.svg")
        << "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='160'><rect width='400' height='160' "
           "fill='#36c'/></svg>";
    s.state.ApplicationCode = fvx::ApplicationCode::Fan;
    fvx::EstimatePage& page = s.sources.page;
    page.annualHours = 8760;
    page.dutyCycle = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
    // The duty cycle adds up to 100 percent, and 87.6 is one percent of 8760 hours: the 24 at
    // index 4 gives 2102.4 hours.
    for (int k = 0; k < 10; ++k) page.stepHours[k] = 87.6 * page.dutyCycle[k];
    page.motorPower = 150;
    s.sources.page.costList = {{"Variable Speed Drive", "$ 22,736", 22735.704}};
    s.sources.page.rows = {{"No Speed Control",
                            "$ 80,406",
                            80406.38,
                            "0.149 Years",
                            false,
                            "804,064",
                            "566,865",
                            804064,
                            566865,
                            {fvx::PaybackKind::Years, 0.149}}};
    s.sources.page.weightLabel = "(Lbs)";
    s.sources.powerUnit = "HP";
    s.sources.incentiveUnit = "$/HP";
    s.sources.customer.company = "Acme";
    s.sources.customer.preparedFor = "Ann";
    s.sources.customer.projectName = "Q-1";
    s.sources.companyInfo = "Drives Inc.\r\nMain Street 1\r\n";
    return s;
  }();
  return sample;
}

void BM_PrepareReport(benchmark::State& run) {
  Sample& sample = TheSample();
  fvx::EstimationReport report;
  for (auto _ : run) benchmark::DoNotOptimize(report.Prepare(sample.state, sample.sources));
}
BENCHMARK(BM_PrepareReport)->Unit(benchmark::kMicrosecond);

void BM_ExportReport(benchmark::State& run) {
  Sample& sample = TheSample();
  auto format = static_cast<fvx::ExportFormat>(run.range(0));
  fvx::EstimationReport report;
  // Set before Prepare, so that the flag is in place while the report is filled.
  report.RtfExportActive = format == fvx::ExportFormat::Rtf;
  fvx::PreparedReport prepared = report.Prepare(sample.state, sample.sources);
  std::string path = sample.state.TempDir + "/bench" + fvx::ExportFormatExtension(format);
  // The report was prepared above, so only the export is timed; each iteration writes to the same
  // path.
  for (auto _ : run) benchmark::DoNotOptimize(fvx::ExportPreparedReport(format, prepared, path));
  run.SetLabel(fvx::ExportFormatItem(format));
}
// DenseRange includes both ends, hence the minus one.
BENCHMARK(BM_ExportReport)->DenseRange(0, fvx::ExportFormatCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksIn<QGuiApplication>(argc, argv); }
