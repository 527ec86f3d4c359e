#pragma once
// Every test and example project, the settings it is estimated with, and a page as one text with
// its numbers to the last digit, for the tests that hold one way of estimating a project to another.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QString>

#include "core/shell/EstimatePage.h"
#include "platform/SettingsSnapshot.h"

namespace fvx::test {

inline std::vector<std::string> AllProjects() {
  namespace fs = std::filesystem;
  std::vector<std::string> projects;
  const fs::path data(FERRAVIX_TEST_DATA);
  for (const fs::path& folder : {data, data.parent_path().parent_path() / "examples"}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".BFV") projects.push_back(entry.path().string());
    }
  }
  std::sort(projects.begin(), projects.end());
  return projects;
}

// The settings a project is estimated with: those of the settings file beside it, when it has one,
// else none.
inline SettingsSnapshot SettingsBeside(const std::string& project) {
  std::filesystem::path conf(project);
  conf.replace_extension(".conf");
  if (!std::filesystem::exists(conf)) return {};
  return ReadSettingsSnapshot(QString::fromStdString(conf.string()));
}

inline std::string PageText(const std::optional<EstimatePage>& page) {
  if (!page) return "no page";
  std::ostringstream out;
  out.precision(17);
  out << page->heading << '|' << page->application << '|' << page->annualHours << '|' << page->totalHours << '|'
      << page->staticShare << '|' << page->staticShareNote << '|' << page->weightLabel << '|' << page->co2Label << '|'
      << page->complete;
  for (int duty : page->dutyCycle) out << '|' << duty;
  for (const CostEntry& cost : page->costList) out << '|' << cost.method << '=' << cost.value << ',' << cost.annualCost;
  for (const ResultEntry& row : page->rows) {
    out << '|' << row.method << ':' << row.saving << ',' << row.savingValue << ',' << row.payback << ','
        << row.paybackRed << ',' << row.kwh << ',' << row.co2 << ',' << row.kwhValue.value_or(-1) << ','
        << row.co2Value.value_or(-1) << ',' << static_cast<int>(row.paybackFigure.kind) << ','
        << row.paybackFigure.years;
  }
  for (const OverviewEntry& overview : page->overview) {
    out << '|' << overview.method << '=' << overview.annualCost;
    for (const StepArray* steps : {&overview.stepPower, &overview.stepHourCost, &overview.stepYearCost}) {
      for (double value : *steps) out << ',' << value;
    }
  }
  return out.str();
}

}  // namespace fvx::test
