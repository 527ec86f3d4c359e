#pragma once
// The calculation's inputs and results: per flow step (element 0 is 100 % flow, element 9 is
// 10 % flow) and per year, for the fan and the pump separately where they differ.
#include <array>
#include <optional>

namespace fvx {

using StepArray = std::array<double, 10>;

// One value of an efficiency curve: the curve's index in `EfficiencyCurves` and the flow step.
struct CurveStep {
  int curve = 0;
  int step = 0;  // 0 is 100 % flow, 9 is 10 % flow
  bool operator==(const CurveStep&) const = default;
};

struct EnergyResults {
  bool operator==(const EnergyResults&) const = default;

  // Inputs, re-read from the wizard's fields at every computation.
  int HoursPerDay = 0;
  int DaysPerWeek = 0;
  int WeeksPerYear = 0;
  double EnergyPrice = 0;
  double MotorPower = 0;
  double MotorEfficiency = 0;
  double DriveEfficiency = 0;
  double IncentiveRate = 0;
  double VfdCost = 0;
  double StaticShare = 0;   // % of the design head (fan: pressure) that does not fall with flow
  double MotorLoad = 100;   // % of the motor power the shaft needs at 100 % flow
  double MinimumSpeed = 0;  // % of full speed the drive runs at least
  double ShutoffHead = 0;   // % of the design head (fan: pressure) at zero flow; 0 when not given

  // Fan results.
  std::array<int, 10> FanDutyCycle{};
  StepArray FanStepHours{};
  double FanTotalHours = 0;
  StepArray StepPowerVfdFan{}, StepPowerDamper{}, StepPowerVane{};
  StepArray StepHourCostVfdFan{}, StepHourCostDamper{}, StepHourCostVane{};
  StepArray StepYearCostVfdFan{}, StepYearCostDamper{}, StepYearCostVane{};
  double AnnualCostVfdFan = 0, AnnualCostDamper = 0, AnnualCostVane = 0;

  // Pump results.
  std::array<int, 10> PumpDutyCycle{};
  StepArray PumpStepHours{};
  double PumpTotalHours = 0;
  StepArray StepPowerVfdPump{}, StepPowerValve{};
  StepArray StepHourCostVfdPump{}, StepHourCostValve{};
  StepArray StepYearCostVfdPump{}, StepYearCostValve{};
  double AnnualCostVfdPump = 0, AnnualCostValve = 0;

  // Shared by both applications: the last computation wins.
  StepArray StepPowerCustom1{}, StepPowerCustom2{};
  StepArray StepHourCostCustom1{}, StepHourCostCustom2{};
  StepArray StepYearCostCustom1{}, StepYearCostCustom2{};
  double AnnualCostCustom1 = 0, AnnualCostCustom2 = 0;
  double AnnualCostNoControl = 0;
  int AnnualHours = 0;
  // False after a computation that stopped part-way (a curve value or efficiency of 0): the
  // members then mix new and older figures, and the results page shows none of them.
  bool EnergyResultsComplete = true;
  // The curve value that stopped the last computation; none when it did not stop at one.
  std::optional<CurveStep> StoppedAtCurve;
};

}  // namespace fvx
