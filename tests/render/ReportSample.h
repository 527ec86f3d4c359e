#pragma once
// A filled report for the render tests: customer and company texts full of characters that every
// output format must escape, the test logo, and a graph picture in the temporary folder.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/report/EstimationReport.h"
#include "core/state/ProjectState.h"

namespace fvx::test {

inline const char* TrickyCompany = "Acme <Drives> & \"Sons\" {GmbH} C:\\Temp Ölmühle Å";
inline const char* TrickyName = "Jürgen O'Brien";

inline PreparedReport SampleReport(const std::filesystem::path& tempDir, bool rtf = false,
                                   const std::string& logo = std::string(FERRAVIX_TEST_DATA) + "/report_logo.png") {
  std::filesystem::create_directories(tempDir);
  std::ofstream(tempDir / "FVXGRAPH1.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='160'><rect x='10' y='10' width='380' "
         "height='140' fill='#3070c0'/><text x='20' y='80' font-size='30'>Cost graph</text></svg>";
  ProjectState state;
  state.TempDir = tempDir.string();
  state.LogoFileName = logo;
  state.ApplicationCode = ApplicationCode::Fan;
  ReportSources sources;
  EstimatePage& page = sources.page;
  page.annualHours = 8760;  // as the estimate counts 24 x 7 x 52
  page.energyPrice = 0.1;
  page.motorPower = 150;
  page.motorEfficiency = 0.95;
  page.driveEfficiency = 0.97;
  page.vfdCost = 12000;
  page.dutyCycle = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};
  state.UseCustomLogo = true;
  sources.companyInfo = std::string(TrickyCompany) + "\r\n1 Main Street\r\n";
  sources.preparedBy = "Ann Smith\r\nSales";
  sources.customer.company = TrickyCompany;
  sources.customer.preparedFor = TrickyName;
  sources.customer.projectName = "Q-17 <North>";
  sources.powerUnit = "HP";
  sources.page.costList = {{"No Speed Control", "$ 98,765", 98765}};
  EstimationReport report;
  report.RtfExportActive = rtf;
  return report.Prepare(state, sources);
}

}  // namespace fvx::test
