#include "app/EstimateCommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/HeadlessProject.h"
#include "core/project/Utf8.h"
#include "core/report/TCALCREP.h"
#include "core/shell/ProgramModels.h"

namespace fvx {
namespace {

using Json = nlohmann::ordered_json;

struct CostEntry {
  std::string method, value;
  double annualCost = 0;
};

struct ResultEntry {
  std::string method, saving;
  double savingValue = 0;
  std::string payback;
  bool paybackRed = false;
  std::string kwh, co2;
};

struct OverviewEntry {
  std::string method;
  StepArray stepPower{}, stepHourCost{}, stepYearCost{};
  double annualCost = 0;
};

// What the Energy Estimation page shows, with the figures behind it.
struct EstimatePage {
  std::string heading, application;
  int annualHours = 0;
  double totalHours = 0;
  std::array<int, 10> dutyCycle{};
  double staticShare = 0;       // % of the design head (fan: pressure) the drive's figures include
  std::string staticShareNote;  // the page's line that says so; empty when there is none
  std::vector<CostEntry> costList;
  std::vector<ResultEntry> rows;
  std::string weightLabel, co2Label;
  std::vector<OverviewEntry> overview;
  // False when the calculation stopped at a step it could not compute: its figures are partly
  // those of an earlier run, so the page shows "-" and the numbers here are left out (null).
  bool complete = true;
};

std::vector<ResultEntry> ShownRows(TFANFORM& wizard, const ProjectState& state) {
  std::vector<ResultEntry> rows;
  for (int r = 1; r <= 5; ++r) {
    const ResultRow row = wizard.Row(r);
    if (!row.saving.visible) continue;
    rows.push_back({row.method.text, row.saving.text, state.RowSavings[r - 1], row.paybackValue.text,
                    row.paybackValue.colour == colours::Red, row.kwh.text, row.co2.text});
  }
  return rows;
}

// Each list button but the one for no speed control runs its method's handler, which computes
// and opens the overview; the overview's figures are what that window shows for the method.
void ReadCostList(TFANFORM& wizard, const ProjectState& state, EstimatePage& page) {
  const auto buttons = wizard.ListButtons();
  const auto values = wizard.ListValues();
  for (std::size_t p = 0; p < buttons.size(); ++p) {
    MethodButton& button = *buttons[p];
    if (!button.visible) continue;
    CostEntry cost{button.caption, values[p]->text, state.AnnualCostNoControl};
    if (button.onClick != MethodClick::LINE1Click) {
      wizard.MethodButtonClick(button);
      const auto figures = OverviewFiguresOf(state, state.OverviewApplication, state.OverviewMethod);
      cost.annualCost = figures ? figures->annualCost : 0;
      if (figures) {
        page.overview.push_back({button.caption, *figures->stepPower, *figures->stepHourCost,
                                 *figures->stepYearCost, figures->annualCost});
      }
    }
    page.costList.push_back(cost);
  }
}

EstimatePage ReadPage(ProgramModels& models) {
  TFANFORM& wizard = models.fanform;
  const ProjectState& state = models.state;
  const bool fan = state.ApplicationCode == 1;
  EstimatePage page;
  page.heading = wizard.FLOWM.text;
  page.application = state.ApplicationType;
  page.annualHours = state.AnnualHours;
  page.totalHours = fan ? state.FanTotalHours : state.PumpTotalHours;
  page.dutyCycle = fan ? state.FanDutyCycle : state.PumpDutyCycle;
  page.staticShare = state.StaticShare;
  if (wizard.StaticShareNote.visible) page.staticShareNote = wizard.StaticShareNote.text;
  page.rows = ShownRows(wizard, state);
  page.weightLabel = wizard.WeightLabel.text;
  page.co2Label = wizard.CO2LABELMAIN.text;
  page.complete = state.EnergyResultsComplete;
  ReadCostList(wizard, state, page);
  return page;
}

// A whole percentage reads as one ("30", not "30.0").
Json Percentage(double value) {
  const double whole = std::round(value);
  return whole == value ? Json(static_cast<long long>(whole)) : Json(value);
}

Json ToJson(const EstimatePage& page) {
  const auto number = [&page](double value) { return page.complete ? Json(value) : Json(nullptr); };
  const auto steps = [&page](const StepArray& values) { return page.complete ? Json(values) : Json(nullptr); };
  Json costList = Json::array(), rows = Json::array(), overview = Json::array();
  for (const auto& c : page.costList) {
    costList.push_back({{"method", c.method}, {"value", c.value}, {"annualCost", number(c.annualCost)}});
  }
  for (const auto& r : page.rows) {
    rows.push_back({{"method", r.method}, {"saving", r.saving}, {"savingValue", number(r.savingValue)},
                    {"payback", r.payback}, {"paybackRed", r.paybackRed}, {"kwh", r.kwh}, {"co2", r.co2}});
  }
  for (const auto& o : page.overview) {
    overview.push_back({{"method", o.method}, {"stepPower", steps(o.stepPower)}, {"stepHourCost", steps(o.stepHourCost)},
                        {"stepYearCost", steps(o.stepYearCost)}, {"annualCost", number(o.annualCost)}});
  }
  return {{"application", page.application}, {"annualHours", page.annualHours}, {"totalHours", page.totalHours},
          {"dutyCycle", page.dutyCycle}, {"staticShare", Percentage(page.staticShare)},
          {"costList", costList}, {"rows", rows},
          {"weightLabel", page.weightLabel}, {"co2Label", page.co2Label}, {"overview", overview}};
}

// Columns padded to their widest cell, counted in characters; the first column to the left,
// the figures to the right.
void PrintTable(std::ostream& out, const std::vector<std::vector<std::string>>& table) {
  std::vector<std::size_t> widths;
  for (const auto& line : table) {
    widths.resize(std::max(widths.size(), line.size()));
    for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], Utf8Length(line[c]));
  }
  for (const auto& line : table) {
    std::string text = "  ";
    for (std::size_t c = 0; c < line.size(); ++c) {
      const std::string padding(widths[c] - Utf8Length(line[c]), ' ');
      text += c == 0 ? line[c] + padding : "   " + padding + line[c];
    }
    out << text << '\n';
  }
}

void PrintText(std::ostream& out, const EstimatePage& page) {
  out << page.heading << "\n\nAnnual energy cost\n";
  std::vector<std::vector<std::string>> costs;
  for (const auto& c : page.costList) costs.push_back({c.method, c.value});
  PrintTable(out, costs);
  out << "\nSavings of the drive\n";
  std::vector<std::vector<std::string>> rows{
      {"Compared to", "Cost savings", "Payback", "Energy savings (kWh)", "CO2 savings " + page.weightLabel}};
  for (const auto& r : page.rows) rows.push_back({r.method, r.saving, r.payback, r.kwh, r.co2});
  PrintTable(out, rows);
  out << '\n' << page.co2Label << '\n';
  if (!page.staticShareNote.empty()) out << page.staticShareNote << '\n';
}

}  // namespace

EstimateCommand::EstimateCommand(QCommandLineParser& parser)
    : parser_(parser),
      estimate_(QStringLiteral("estimate"), QStringLiteral("Print the Energy Estimation page of FILE.BFV and quit.")),
      json_(QStringLiteral("json"), QStringLiteral("With --estimate: print the page as one JSON object.")) {
  parser.addOption(estimate_);
  parser.addOption(json_);
}

// --json alone is taken as a mistyped estimate rather than as a project to open on the desktop.
bool EstimateCommand::Requested() const { return parser_.isSet(estimate_) || parser_.isSet(json_); }

int EstimateCommand::Estimate(const std::string& path, bool json, std::ostream& out) {
  HeadlessProject project;
  switch (project.Open(path)) {
    case HeadlessProject::Opened::NotLoaded:
      return NotLoaded;
    case HeadlessProject::Opened::NoWizard:
      std::cerr << "Error: " << path << " is not a fan or pump project; there is nothing to estimate.\n";
      return NotLoaded;
    case HeadlessProject::Opened::Estimable:
      break;
  }
  TFANFORM& wizard = project.models().fanform;
  if (!wizard.DutyTotalValid()) {
    // The System Data page is where the wizard explains a duty cycle that does not total 100.
    wizard.PageControl1.activePageIndex = TFANFORM::PageSystem;
    wizard.DutyTotalValid();
    return DutyNot100;
  }
  // The user reaches the page by its tab, which brings the results up to date.
  wizard.PageControl1.activePageIndex = TFANFORM::PageEstimation;
  wizard.PageControl1Change();
  const EstimatePage page = ReadPage(project.models());
  if (json) {
    out << ToJson(page).dump(1) << '\n';
  } else {
    PrintText(out, page);
  }
  return 0;
}

int EstimateCommand::Run(int& argc, char** argv, const std::vector<std::string>& files) const {
  // The estimate draws nothing, so it needs neither a display nor a platform plugin.
  QCoreApplication application(argc, argv);
  if (!parser_.isSet(estimate_) || files.empty()) {
    std::cerr << "ferravix: " << (files.empty() ? "--estimate needs a project file" : "--json goes with --estimate")
              << ".\nTry 'ferravix --help'.\n";
    return 1;
  }
  // As on the desktop command line, the arguments joined by blanks name one file.
  std::string path = files.front();
  for (std::size_t i = 1; i < files.size(); ++i) path += " " + files[i];
  return Estimate(path, parser_.isSet(json_), std::cout);
}

}  // namespace fvx
