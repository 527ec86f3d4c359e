#pragma once
// The Energy Estimation page of an opened project as the headless commands hand it on: the texts
// the page shows, with the figures behind them.
#include <array>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/analysis/EnergyResults.h"

namespace fvx {

class ProgramModels;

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

// Brings the page up to date as its tab does, runs each method's overview, and reads the page.
EstimatePage ReadEstimatePage(ProgramModels& models);
// The page as aligned tables; no control character of the file's texts reaches the terminal.
void PrintEstimateText(std::ostream& out, const EstimatePage& page);

}  // namespace fvx
