/*
 * Turns the wizard's texts into step hours, shaft powers and costs for one application.
 * EstimateInputsOf parses the texts, ReadInputs puts the numbers into the results, and Compute
 * works in place on those results, so later stages read what earlier ones stored there. Tables of
 * member pointers pick the fan's or the pump's members, which lets one set of loops serve both. A
 * value that is not a finite double throws StepFailed, which ComputeEnergy turns into false.
 */
#include "core/analysis/EnergyCalculation.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "core/estimate/StepPower.h"
#include "core/format/NumberFormat.h"
#include "core/physics/DriveOperatingPoint.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace {

// Thrown where a step cannot be computed; caught once, at the top, so the computation ends there.
// It names the curve value divided by, when one was.
struct StepFailed {
  std::optional<CurveStep> at;
};

// The value unchanged while it fits a stored double.
Extended Checked(Extended value, std::optional<CurveStep> at) {
  // With IEEE arithmetic a division by 0 yields infinity, or NaN for 0 / 0. Both fail this test,
  // so the divisions need no zero checks of their own. The test is made on the double, since a
  // wider value can be finite and still overflow when stored.
  if (!std::isfinite(static_cast<double>(value))) throw StepFailed{at};
  return value;
}

double Stored(Extended value, std::optional<CurveStep> at = std::nullopt) {
  return static_cast<double>(Checked(value, at));
}

// The members of one compared method; the VFD, whose curve index is CurveVFDE, loses in the
// drive instead of on a curve.
struct MethodFields {
  // Pointers to members are bound to an EnergyResults object only when used, so the same tables
  // serve the computation in MethodsOf and the copying in CopyComputedResults.
  StepArray EnergyResults::*power;
  StepArray EnergyResults::*hourCost;
  StepArray EnergyResults::*yearCost;
  double EnergyResults::*annualCost;
  int curveIndex;
};
using R = EnergyResults;
// The custom controls have one set of members, listed in the fan's and the pump's table alike, so
// computing either application overwrites the custom figures of the other.
constexpr MethodFields kCustom1{&R::StepPowerCustom1, &R::StepHourCostCustom1, &R::StepYearCostCustom1,
                                &R::AnnualCostCustom1, CurveC1E};
constexpr MethodFields kCustom2{&R::StepPowerCustom2, &R::StepHourCostCustom2, &R::StepYearCostCustom2,
                                &R::AnnualCostCustom2, CurveC2E};
constexpr std::array<MethodFields, 5> kFanMethods{{
    {&R::StepPowerVfdFan, &R::StepHourCostVfdFan, &R::StepYearCostVfdFan, &R::AnnualCostVfdFan, CurveVFDE},
    {&R::StepPowerDamper, &R::StepHourCostDamper, &R::StepYearCostDamper, &R::AnnualCostDamper, CurveDE},
    {&R::StepPowerVane, &R::StepHourCostVane, &R::StepYearCostVane, &R::AnnualCostVane, CurveIVE},
    kCustom1,
    kCustom2,
}};
constexpr std::array<MethodFields, 4> kPumpMethods{{
    {&R::StepPowerVfdPump, &R::StepHourCostVfdPump, &R::StepYearCostVfdPump, &R::AnnualCostVfdPump, CurveVFDE},
    {&R::StepPowerValve, &R::StepHourCostValve, &R::StepYearCostValve, &R::AnnualCostValve, CurveVAE},
    kCustom1,
    kCustom2,
}};

std::span<const MethodFields> MethodFieldsOf(ApplicationCode application) {
  if (application == ApplicationCode::Fan) return kFanMethods;
  return kPumpMethods;
}

// One compared method's members in the results being computed.
struct MethodMembers {
  StepArray& power;
  StepArray& hourCost;
  StepArray& yearCost;
  double& annualCost;
  int curveIndex;
  bool Drive() const { return curveIndex == CurveVFDE; }
};

std::vector<MethodMembers> MethodsOf(EnergyResults& s, ApplicationCode application) {
  std::vector<MethodMembers> methods;
  for (const MethodFields& f : MethodFieldsOf(application)) {
    methods.push_back({s.*f.power, s.*f.hourCost, s.*f.yearCost, s.*f.annualCost, f.curveIndex});
  }
  return methods;
}

// The duty cycle, step hours and total hours of one application.
struct HoursFields {
  std::array<int, 10> EnergyResults::*duty;
  StepArray EnergyResults::*hours;
  double EnergyResults::*totalHours;
};

HoursFields HoursFieldsOf(ApplicationCode application) {
  if (application == ApplicationCode::Fan) return {&R::FanDutyCycle, &R::FanStepHours, &R::FanTotalHours};
  return {&R::PumpDutyCycle, &R::PumpStepHours, &R::PumpTotalHours};
}

// Values go in as the fields show them, with price and motor efficiency still in hundredths;
// Compute scales them afterwards. The two have to run in this order, once each per computation, or
// the division by 100 is lost or applied twice.
void ReadInputs(const EstimateInputs& in, EnergyResults& s) {
  s.HoursPerDay = in.hoursPerDay;
  s.DaysPerWeek = in.daysPerWeek;
  s.WeeksPerYear = in.weeksPerYear;
  s.EnergyPrice = in.energyPrice;
  s.MotorPower = in.motorPower;
  s.MotorEfficiency = in.motorEfficiency;
  s.DriveEfficiency = in.curves[CurveVFDE][0];
  s.IncentiveRate = in.incentiveRate;
  s.VfdCost = in.vfdCost;
  s.StaticShare = in.staticShare;
  s.MotorLoad = in.motorLoad;
  s.MinimumSpeed = in.minimumSpeed;
  s.ShutoffHead = in.shutoffHead;
}

void ComputeHours(const EstimateInputs& in, EnergyResults& s, const HoursFields& fields) {
  std::array<int, 10>& duty = s.*fields.duty;
  StepArray& hours = s.*fields.hours;
  duty = in.dutyCycle;
  Extended total = 0;
  for (int k = 0; k < 10; ++k) {
    hours[k] = Stored(s.AnnualHours * (static_cast<Extended>(duty[k]) / 100));
    // The sum takes the stored step hours, not the wider products. The duty cycle need not add up
    // to 100: with 90 the total is 90 % of the annual hours.
    total += hours[k];
  }
  s.*fields.totalHours = Stored(total);
}

void ComputeStepPowers(const EnergyInputs& in, const EnergyResults& s, std::vector<MethodMembers>& methods) {
  const SystemTerms terms = SystemTermsOf(s);
  const Extended design = DesignShaftPower(s.MotorPower, terms);
  for (int k = 0; k < 10; ++k) {
    const Extended cube = CubeLawPowerAt(k, design);
    const Extended drive = DrivePowerAt(k, design, terms);
    for (MethodMembers& method : methods) {
      // A throttling method with cube-law power 6 and curve value 0.75 takes 6 / 0.75 = 8. With a
      // curve value of 0 the check fails, and the CurveStep passed along records which value it
      // was. The drive's curve plays no part until ComputeCosts, so its power names none.
      method.power[k] = method.Drive()
                            ? Stored(drive)
                            : Stored(cube / in.curves[method.curveIndex][k], CurveStep{method.curveIndex, k});
    }
  }
}

void ResetTotals(std::vector<MethodMembers>& methods) {
  for (MethodMembers& method : methods) method.annualCost = 0;
}

// Without speed control the shaft takes the design power all year.
void ComputeNoControl(const EnergyInputs& in, EnergyResults& s) {
  const Extended design = DesignShaftPower(s.MotorPower, SystemTermsOf(s));
  // With 4000 hours, a design power of 10, motor efficiency 0.8, power factor 1 and price 0.10
  // this gives 4000 * 10 / 0.8 * 0.10 = 5000. An efficiency of 0 fails in Stored, with no curve
  // value named.
  s.AnnualCostNoControl =
      Stored(static_cast<Extended>(s.AnnualHours) * design / s.MotorEfficiency * in.powerFactor * s.EnergyPrice);
}

// The hour costs of all methods are finished before the first year cost is written. A failure
// among them thus leaves the year costs as they were and the annual costs at the 0 from
// ResetTotals.
void ComputeCosts(const EnergyInputs& in, const EnergyResults& s, std::vector<MethodMembers>& methods,
                  const StepArray& hours) {
  for (int k = 0; k < 10; ++k) {
    for (MethodMembers& method : methods) {
      const Extended perHour = static_cast<Extended>(method.power[k]) * in.powerFactor * s.EnergyPrice;
      // The drive loses at each step what its efficiency curve gives there.
      const double driveEfficiency = in.curves[CurveVFDE][k];
      // Power 8, power factor 1 and price 0.10 make 0.80 an hour before losses. With motor and
      // drive efficiency both 0.8 the drive pays 0.80 / 0.64 = 1.25, a throttling method 0.80 /
      // 0.8 = 1.00.
      const Extended lossless = method.Drive() ? static_cast<Extended>(s.MotorEfficiency) * driveEfficiency
                                               : static_cast<Extended>(s.MotorEfficiency);
      // The motor efficiency has already served the cost without speed control, so only the
      // drive's efficiency at the step can leave the VFD nothing to divide by here.
      const auto at = method.Drive() ? std::optional<CurveStep>(CurveStep{CurveVFDE, k}) : std::nullopt;
      // The quotient is checked before rounding, because the check inside RoundHourCost has no
      // curve position to report.
      method.hourCost[k] = RoundHourCost(Checked(perHour / lossless, at));
    }
  }
  for (MethodMembers& method : methods) {
    for (int k = 0; k < 10; ++k) {
      // The year cost builds on the rounded hour cost: 1.25 an hour over 2000 hours is 2500.
      method.yearCost[k] = Stored(static_cast<Extended>(method.hourCost[k]) * hours[k]);
      method.annualCost = Stored(static_cast<Extended>(method.annualCost) + method.yearCost[k]);
    }
  }
}

void Compute(const EnergyInputs& in, const EstimateInputs& shown, EnergyResults& s) {
  s.EnergyPrice = Stored(static_cast<Extended>(s.EnergyPrice) / 100);
  s.MotorEfficiency = Stored(static_cast<Extended>(s.MotorEfficiency) / 100);
  s.AnnualHours = AnnualHoursOf(s.HoursPerDay, s.DaysPerWeek, s.WeeksPerYear);
  const HoursFields hours = HoursFieldsOf(in.application);
  ComputeHours(shown, s, hours);
  std::vector<MethodMembers> methods = MethodsOf(s, in.application);
  // The pump resets its totals and prices no speed control before its step powers; the order
  // shows only in which members a failed step leaves untouched.
  if (in.application == ApplicationCode::Fan) {
    // A fan curve value of 0 stops the run here, with the annual costs of an earlier computation
    // still in place.
    ComputeStepPowers(in, s, methods);
    ResetTotals(methods);
    ComputeNoControl(in, s);
  } else {
    // For the pump the same stop finds the method totals at 0 and the cost without speed control
    // already new.
    ResetTotals(methods);
    ComputeNoControl(in, s);
    ComputeStepPowers(in, s, methods);
  }
  ComputeCosts(in, s, methods, s.*hours.hours);
}

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

SystemTerms SystemTermsOf(const EnergyResults& results) {
  return SystemTermsOf(results.StaticShare, results.MotorLoad, results.MinimumSpeed, results.ShutoffHead);
}

double RoundHourCost(long double cost) { return Stored(HourCostHundredths(cost)) / 100.0; }

// Members are compared one by one, so a field added to EnergyInputs or EnergyFieldTexts has to be
// added here too, or inputs differing in it pass as equal.
bool operator==(const EnergyInputs& a, const EnergyInputs& b) {
  const EnergyFieldTexts& x = a.fields;
  const EnergyFieldTexts& y = b.fields;
  return a.application == b.application && a.decimal == b.decimal && a.thousand == b.thousand &&
         a.dutyCycle == b.dutyCycle && SameBits(a.powerFactor, b.powerFactor) && SameBits(a.curves, b.curves) &&
         x.hoursPerDay == y.hoursPerDay && x.daysPerWeek == y.daysPerWeek && x.weeksPerYear == y.weeksPerYear &&
         x.energyPrice == y.energyPrice && x.motorPower == y.motorPower && x.motorEfficiency == y.motorEfficiency &&
         x.incentiveRate == y.incentiveRate && x.vfdCost == y.vfdCost && x.staticShare == y.staticShare &&
         x.motorLoad == y.motorLoad && x.minimumSpeed == y.minimumSpeed && x.shutoffHead == y.shutoffHead;
}

EnergyInputs EnergyInputsOf(const ProjectState& state, const EnergyFieldTexts& fields, ApplicationCode application) {
  return {
      fields,           application, state.DecimalChar, state.ThousandChar, state.EfficiencyCurves, state.DutyCycleText,
      state.PowerFactor};
}

EstimateInputs EstimateInputsOf(const EnergyInputs& in) {
  const Separators separators{in.decimal, in.thousand};
  const EnergyFieldTexts& fields = in.fields;
  EstimateInputs shown;
  shown.application = in.application;
  shown.hoursPerDay = ParseLocalInteger(separators, fields.hoursPerDay);
  shown.daysPerWeek = ParseLocalInteger(separators, fields.daysPerWeek);
  shown.weeksPerYear = ParseLocalInteger(separators, fields.weeksPerYear);
  for (int k = 0; k < 10; ++k) shown.dutyCycle[k] = ParseLocalInteger(separators, in.dutyCycle[k].str());
  shown.energyPrice = ParseLocalNumber(separators, fields.energyPrice);
  shown.motorPower = ParseLocalNumber(separators, fields.motorPower);
  shown.motorEfficiency = ParseLocalNumber(separators, fields.motorEfficiency);
  shown.incentiveRate = ParseLocalNumber(separators, fields.incentiveRate);
  shown.vfdCost = ParseLocalNumber(separators, fields.vfdCost);
  shown.staticShare = ParseLocalNumber(separators, fields.staticShare);
  shown.motorLoad = ParseLocalNumber(separators, fields.motorLoad);
  shown.minimumSpeed = ParseLocalNumber(separators, fields.minimumSpeed);
  shown.shutoffHead = ParseLocalNumber(separators, fields.shutoffHead);
  shown.powerFactor = in.powerFactor;
  shown.curves = in.curves;
  return shown;
}

bool ComputeEnergy(const EnergyInputs& inputs, EnergyResults& results) {
  const EstimateInputs shown = EstimateInputsOf(inputs);
  ReadInputs(shown, results);
  // The inputs are stored by now. Another application counts as a success and leaves the
  // completion flag as it was.
  if (!IsFanOrPump(inputs.application)) return true;
  // Cleared before the work and set again only after it, so a stopped run cannot read as complete.
  results.EnergyResultsComplete = false;
  results.StoppedAtCurve.reset();
  try {
    Compute(inputs, shown, results);
  } catch (const StepFailed& failed) {
    results.StoppedAtCurve = failed.at;
    return false;
  }
  results.EnergyResultsComplete = true;
  return true;
}

bool ComputeEnergy(ProjectState& state, const EnergyFieldTexts& fields, ApplicationCode application) {
  // EnergyInputsOf copies what the computation needs out of the state first, so results written
  // into the same state cannot change the inputs midway.
  return ComputeEnergy(EnergyInputsOf(state, fields, application), state);
}

// The method tables are shared with the computation, so a method added there is copied too. The
// scalar members are listed by hand and have to keep up with ReadInputs and Compute.
void CopyComputedResults(const EnergyResults& from, EnergyResults& to, ApplicationCode application) {
  for (int EnergyResults::*member : {&R::HoursPerDay, &R::DaysPerWeek, &R::WeeksPerYear, &R::AnnualHours}) {
    to.*member = from.*member;
  }
  for (double EnergyResults::*member :
       {&R::EnergyPrice, &R::MotorPower, &R::MotorEfficiency, &R::DriveEfficiency, &R::IncentiveRate, &R::VfdCost,
        &R::StaticShare, &R::MotorLoad, &R::MinimumSpeed, &R::ShutoffHead, &R::AnnualCostNoControl}) {
    to.*member = from.*member;
  }
  const HoursFields hours = HoursFieldsOf(application);
  to.*hours.duty = from.*hours.duty;
  to.*hours.hours = from.*hours.hours;
  to.*hours.totalHours = from.*hours.totalHours;
  for (const MethodFields& f : MethodFieldsOf(application)) {
    for (StepArray EnergyResults::*steps : {f.power, f.hourCost, f.yearCost}) to.*steps = from.*steps;
    to.*f.annualCost = from.*f.annualCost;
  }
  to.EnergyResultsComplete = from.EnergyResultsComplete;
  to.StoppedAtCurve = from.StoppedAtCurve;
}

}  // namespace fvx
