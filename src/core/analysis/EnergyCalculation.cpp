#include "core/analysis/EnergyCalculation.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

// Intermediate results carry extended precision; only stored members are doubles.
using Extended = long double;

// Thrown where a step cannot be computed; caught once, at the top, so the computation ends there.
// It names the curve value divided by, when one was.
struct StepFailed {
  std::optional<CurveStep> at;
};

// The value unchanged while it fits a stored double.
Extended Checked(Extended value, std::optional<CurveStep> at) {
  if (!std::isfinite(static_cast<double>(value))) throw StepFailed{at};
  return value;
}

double Stored(Extended value, std::optional<CurveStep> at = std::nullopt) {
  return static_cast<double>(Checked(value, at));
}

// One compared method's members; `curve` is null for the VFD, which loses in the drive instead.
struct MethodMembers {
  StepArray& power;
  StepArray& hourCost;
  StepArray& yearCost;
  double& annualCost;
  const EfficiencyCurve* curve;
  int curveIndex;
};

std::vector<MethodMembers> MethodsOf(ProjectState& s, ApplicationCode application) {
  const auto& curves = s.EfficiencyCurves;
  MethodMembers custom1{s.StepPowerCustom1,  s.StepHourCostCustom1, s.StepYearCostCustom1,
                        s.AnnualCostCustom1, &curves[CurveC1E],     CurveC1E};
  MethodMembers custom2{s.StepPowerCustom2,  s.StepHourCostCustom2, s.StepYearCostCustom2,
                        s.AnnualCostCustom2, &curves[CurveC2E],     CurveC2E};
  if (application == ApplicationCode::Fan) {
    return {
        {s.StepPowerVfdFan, s.StepHourCostVfdFan, s.StepYearCostVfdFan, s.AnnualCostVfdFan, nullptr, CurveVFDE},
        {s.StepPowerDamper, s.StepHourCostDamper, s.StepYearCostDamper, s.AnnualCostDamper, &curves[CurveDE], CurveDE},
        {s.StepPowerVane, s.StepHourCostVane, s.StepYearCostVane, s.AnnualCostVane, &curves[CurveIVE], CurveIVE},
        custom1,
        custom2};
  }
  return {{s.StepPowerVfdPump, s.StepHourCostVfdPump, s.StepYearCostVfdPump, s.AnnualCostVfdPump, nullptr, CurveVFDE},
          {s.StepPowerValve, s.StepHourCostValve, s.StepYearCostValve, s.AnnualCostValve, &curves[CurveVAE], CurveVAE},
          custom1,
          custom2};
}

void ReadInputs(ProjectState& s, const EnergyFieldTexts& fields) {
  s.HoursPerDay = ParseLocalInteger(s, fields.hoursPerDay);
  s.DaysPerWeek = ParseLocalInteger(s, fields.daysPerWeek);
  s.WeeksPerYear = ParseLocalInteger(s, fields.weeksPerYear);
  s.EnergyPrice = ParseLocalNumber(s, fields.energyPrice);
  s.MotorPower = ParseLocalNumber(s, fields.motorPower);
  s.MotorEfficiency = ParseLocalNumber(s, fields.motorEfficiency);
  s.DriveEfficiency = s.EfficiencyCurves[CurveVFDE][0];
  s.IncentiveRate = ParseLocalNumber(s, fields.incentiveRate);
  s.VfdCost = ParseLocalNumber(s, fields.vfdCost);
  s.StaticShare = ParseLocalNumber(s, fields.staticShare);
}

// A whole week of whole days stands for the 365 days of a year.
int AnnualHoursOf(int hoursPerDay, int daysPerWeek, int weeksPerYear) {
  const long long product = static_cast<long long>(hoursPerDay) * daysPerWeek * weeksPerYear;
  if (product == 24 * 7 * 52) return 8760;
  return static_cast<int>(product);
}

void ComputeHours(ProjectState& s, std::array<int, 10>& duty, StepArray& hours, double& totalHours) {
  for (int k = 0; k < 10; ++k) duty[k] = ParseLocalInteger(s, s.DutyCycleText[k].str());
  Extended total = 0;
  for (int k = 0; k < 10; ++k) {
    hours[k] = Stored(s.AnnualHours * (static_cast<Extended>(duty[k]) / 100));
    total += hours[k];
  }
  totalHours = Stored(total);
}

// The share of full power the drive needs at `flow` on the system curve. With no static share
// every operation added to the cube law is exact (0 + x, 1 * x, and flow * (flow * flow) is
// (flow * flow) * flow), so the figures are the cube law's to the last bit.
Extended SystemCurvePower(Extended flow, Extended share) { return flow * (share + (1 - share) * (flow * flow)); }

void ComputeStepPowers(const ProjectState& s, std::vector<MethodMembers>& methods) {
  const Extended share = static_cast<Extended>(s.StaticShare) / 100;
  for (int k = 0; k < 10; ++k) {
    const Extended flow = static_cast<Extended>(10 - k) / 10;
    const Extended cube = flow * flow * flow * s.MotorPower;
    const Extended drive = SystemCurvePower(flow, share) * s.MotorPower;
    for (MethodMembers& method : methods) {
      method.power[k] =
          method.curve == nullptr ? Stored(drive) : Stored(cube / (*method.curve)[k], CurveStep{method.curveIndex, k});
    }
  }
}

void ResetTotals(std::vector<MethodMembers>& methods) {
  for (MethodMembers& method : methods) method.annualCost = 0;
}

void ComputeNoControl(ProjectState& s) {
  s.AnnualCostNoControl =
      Stored(static_cast<Extended>(s.AnnualHours) * s.MotorPower / s.MotorEfficiency * s.PowerFactor * s.EnergyPrice);
}

void ComputeCosts(const ProjectState& s, std::vector<MethodMembers>& methods, const StepArray& hours) {
  for (int k = 0; k < 10; ++k) {
    for (MethodMembers& method : methods) {
      const Extended perHour = static_cast<Extended>(method.power[k]) * s.PowerFactor * s.EnergyPrice;
      const Extended lossless = method.curve == nullptr ? static_cast<Extended>(s.MotorEfficiency) * s.DriveEfficiency
                                                        : static_cast<Extended>(s.MotorEfficiency);
      // The motor efficiency has already served the cost without speed control, so only the
      // drive's efficiency, element 0 of its curve, can leave the VFD nothing to divide by here.
      const auto at = method.curve == nullptr ? std::optional<CurveStep>(CurveStep{CurveVFDE, 0}) : std::nullopt;
      method.hourCost[k] = RoundHourCost(Checked(perHour / lossless, at));
    }
  }
  for (MethodMembers& method : methods) {
    for (int k = 0; k < 10; ++k) {
      method.yearCost[k] = Stored(static_cast<Extended>(method.hourCost[k]) * hours[k]);
      method.annualCost = Stored(static_cast<Extended>(method.annualCost) + method.yearCost[k]);
    }
  }
}

void Compute(ProjectState& s, ApplicationCode application) {
  s.EnergyPrice = Stored(static_cast<Extended>(s.EnergyPrice) / 100);
  s.MotorEfficiency = Stored(static_cast<Extended>(s.MotorEfficiency) / 100);
  s.AnnualHours = AnnualHoursOf(s.HoursPerDay, s.DaysPerWeek, s.WeeksPerYear);
  const bool fan = application == ApplicationCode::Fan;
  StepArray& hours = fan ? s.FanStepHours : s.PumpStepHours;
  ComputeHours(s, fan ? s.FanDutyCycle : s.PumpDutyCycle, hours, fan ? s.FanTotalHours : s.PumpTotalHours);
  std::vector<MethodMembers> methods = MethodsOf(s, application);
  // The pump resets its totals and prices no speed control before its step powers; the order
  // shows only in which members a failed step leaves untouched.
  if (fan) {
    ComputeStepPowers(s, methods);
    ResetTotals(methods);
    ComputeNoControl(s);
  } else {
    ResetTotals(methods);
    ComputeNoControl(s);
    ComputeStepPowers(s, methods);
  }
  ComputeCosts(s, methods, hours);
}

}  // namespace

double RoundHourCost(long double cost) {
  const Extended hundredths = std::round(cost * 100);
  return Stored(hundredths) / 100.0;
}

bool ComputeEnergy(ProjectState& state, const EnergyFieldTexts& fields, ApplicationCode application) {
  ReadInputs(state, fields);
  if (!IsFanOrPump(application)) return true;
  state.EnergyResultsComplete = false;
  state.StoppedAtCurve.reset();
  try {
    Compute(state, application);
  } catch (const StepFailed& failed) {
    state.StoppedAtCurve = failed.at;
    return false;
  }
  state.EnergyResultsComplete = true;
  return true;
}

}  // namespace fvx
