#pragma once
// What the Energy Estimation page shows of an estimate, with the figures behind it: the texts
// of the shown figures (ShownFigures) beside their numbers. `--estimate` prints it, the report
// is filled with it and the plant summary makes a row of it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis/ShownFigures.h"
#include "core/estimate/Estimate.h"
#include "core/state/FlowStepFigures.h"

namespace fvx {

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
  // Unrounded, for sums over many projects; none where the page shows no figure.
  std::optional<double> kwhValue, co2Value;
  Payback paybackFigure;  // the payback as a number or a kind
  // The money over the drive's life; none without a life.
  std::optional<LifeFigures> life = std::nullopt;
  bool kwhRed = false, co2Red = false;  // "None": no benefit, or none to tell
  bool installed = false;               // the control the customer runs now
};

struct OverviewEntry {
  std::string method;
  StepArray stepPower{}, stepHourCost{}, stepYearCost{};
  double annualCost = 0;
  // The drive's speed and relative efficiency at each step (shares of full speed and of the best
  // efficiency); only where a real-system term other than the static share is in use.
  std::optional<StepArray> speed, relativeEfficiency;
};

struct EstimatePage {
  std::string heading, application;
  int annualHours = 0;
  double totalHours = 0;
  std::array<int, 10> dutyCycle{};
  StepArray stepHours{};  // the hours at each flow step
  // The operation data the figures were computed with, as the report lists them.
  double energyPrice = 0;      // currency per kWh
  double motorPower = 0;       // in kW or HP
  double motorEfficiency = 0;  // a fraction
  double driveEfficiency = 0;  // a fraction
  double incentiveRate = 0;    // currency per unit of motor power
  double vfdCost = 0;
  double staticShare = 0;             // % of the design head (fan: pressure) the drive's figures include
  std::string staticShareNote;        // the line that names the real-system terms; empty when none is used
  double motorLoad = 100;             // % of the motor power at 100 % flow
  double minimumSpeed = 0;            // % of full speed
  double shutoffHead = 0;             // % of the design head at zero flow; 0 when not given
  std::vector<std::string> warnings;  // on the drive's figures, one a line
  std::vector<CostEntry> costList;
  std::vector<ResultEntry> rows;
  std::string weightLabel, co2Label;
  std::vector<OverviewEntry> overview;
  // The control the customer runs now, named as its row; empty when the project does not say.
  std::string installedControl;
  LifeInputs life;
  // The money over the drive's life against the installed control, else the largest saving;
  // empty without a life.
  std::string lifeLine;
  double netInvestment = 0;  // the drive's cost less a one-time incentive
  // False when the estimate stopped at a step it could not compute: the figures after it were not
  // computed, so the page shows "-" and the numbers here are left out (null).
  bool complete = true;
};

// The method a row of the savings compares with, marked when the customer runs it now.
std::string RowCaption(const ResultEntry& row);

// The page that shows `estimate` with `wording`; `applicationType` is the file's name of the
// application ("FAN").
EstimatePage PageOf(const Estimate& estimate, const EstimateWording& wording, const std::string& applicationType);

}  // namespace fvx
