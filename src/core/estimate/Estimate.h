#pragma once
// The typed result of one estimate: hours, the figures of every compared method per flow step and
// per year, the cost list cheapest first, the savings of the drive largest first with their
// paybacks, energy and CO2, and why the figures are blank when they are.
//
// `EstimateOf` is a pure function of its inputs: it reads nothing else, allocates nothing, and
// the same inputs give the same bits.
#include <array>
#include <optional>

#include "core/estimate/EstimateInputs.h"
#include "core/estimate/FixedList.h"
#include "core/estimate/LifeMoney.h"
#include "core/estimate/Payback.h"
#include "core/physics/SystemTerms.h"
#include "core/state/FlowStepFigures.h"

namespace fvx {

// A way of controlling the flow the drive is compared with, or the drive itself.
enum class ComparedMethod : int { NoControl, Drive, OutletDamper, InletVane, Valve, Custom1, Custom2 };

// The curve a method's figures follow; none for no speed control. In line: a step's figures look
// it up between extended-precision operations, which a call would make store and reload.
inline std::optional<int> CurveOf(ComparedMethod method) {
  switch (method) {
    case ComparedMethod::NoControl: return std::nullopt;
    case ComparedMethod::Drive: return CurveVFDE;
    case ComparedMethod::OutletDamper: return CurveDE;
    case ComparedMethod::InletVane: return CurveIVE;
    case ComparedMethod::Valve: return CurveVAE;
    case ComparedMethod::Custom1: return CurveC1E;
    case ComparedMethod::Custom2: return CurveC2E;
  }
  return std::nullopt;
}

struct MethodFigures {
  ComparedMethod method = ComparedMethod::Drive;
  StepArray power{};     // shaft power at each step, in kW or HP
  StepArray hourCost{};  // rounded to hundredths
  StepArray yearCost{};
  double annualCost = 0;
  bool operator==(const MethodFigures&) const = default;
};

struct ListedCost {
  ComparedMethod method = ComparedMethod::NoControl;
  double annualCost = 0;
  bool operator==(const ListedCost&) const = default;
};

struct DriveSaving {
  ComparedMethod method = ComparedMethod::NoControl;
  double saving = 0;  // the method's annual cost minus the drive's
  Payback payback;
  // kWh and CO2 a year; none without an energy price, or without a CO2 source.
  std::optional<double> energy, carbon;
  // The money over the drive's life; none without a life, or when the estimate is not complete.
  std::optional<LifeFigures> life = std::nullopt;
  bool operator==(const DriveSaving&) const = default;
};

struct Estimate {
  ApplicationCode application = ApplicationCode::None;
  int annualHours = 0;
  std::array<int, 10> dutyCycle{};
  StepArray stepHours{};
  double totalHours = 0;
  double energyPrice = 0;    // currency per kWh
  double motorPower = 0;     // in kW or HP
  double incentiveRate = 0;  // currency per unit of motor power
  double vfdCost = 0;
  double motorEfficiency = 0;  // a fraction
  double driveEfficiency = 0;  // a fraction
  double staticShare = 0;      // %
  double motorLoad = 100;      // % of the motor power at 100 % flow
  double minimumSpeed = 0;     // % of full speed
  double shutoffHead = 0;      // % of the design head at zero flow; 0 when not given
  double annualCostNoControl = 0;
  std::optional<double> carbonFactor;  // CO2 per kWh of the chosen source
  // The drive first, then the throttling methods and the compared custom controls.
  FixedList<MethodFigures, 5> methods;
  // Every method with its annual cost, cheapest first; in the list's own order when incomplete.
  FixedList<ListedCost, 6> costList;
  // Every method but the drive, largest saving first; in the list's order when incomplete.
  FixedList<DriveSaving, 5> savings;
  // False when a step could not be computed: the figures after it are left at 0 and are not shown.
  bool complete = false;
  // The curve value that stopped it, when one did (a drive efficiency of 0 at a step is that step of its curve).
  std::optional<CurveStep> stoppedAt;
  LifeInputs life;
  // The drive's cost less a one-time incentive, as the money over its life takes it.
  double netInvestment = 0;
  // The control the customer runs now; none when the project does not say, or names a method
  // that is not compared.
  std::optional<ComparedMethod> installed;

  // Every figure alike: what the same inputs give again.
  bool operator==(const Estimate&) const = default;

  // The figures of `method`; none for no speed control or a method not compared.
  const MethodFigures* FiguresOf(ComparedMethod method) const;
  // The saving the drive's life is told against: the installed control's, else the largest; none
  // when nothing is compared.
  const DriveSaving* LifeSaving() const;
};

// The compared method a project file's installed control names; none for 0 or a number it does
// not know.
std::optional<ComparedMethod> InstalledMethodOf(int installedControl);

// The real-system terms the estimate's drive figures follow.
SystemTerms SystemTermsOf(const Estimate& estimate);

// Another application than a fan or a pump gives an estimate with no method and no figure.
Estimate EstimateOf(const EstimateInputs& inputs);

}  // namespace fvx
