#include "core/estimate/Estimate.h"

#include <cmath>

#include "core/estimate/MethodSort.h"
#include "core/estimate/StepPower.h"
#include "core/physics/DriveOperatingPoint.h"

namespace fvx {
namespace {

// Where a step could not be computed: a value that does not fit a double, and the curve value
// divided by when there was one.
struct Stop {
  bool stopped = false;
  std::optional<CurveStep> at;
};

// Keeps `value` as a double, or records the stop when it does not fit one.
bool Keep(Extended value, double& into, Stop& stop, std::optional<CurveStep> at = std::nullopt) {
  const double stored = static_cast<double>(value);
  if (!std::isfinite(stored)) {
    stop = {true, at};
    return false;
  }
  into = stored;
  return true;
}

constexpr ComparedMethod kFanMethods[] = {ComparedMethod::Drive, ComparedMethod::OutletDamper,
                                          ComparedMethod::InletVane, ComparedMethod::Custom1, ComparedMethod::Custom2};
constexpr ComparedMethod kPumpMethods[] = {ComparedMethod::Drive, ComparedMethod::Valve, ComparedMethod::Custom1,
                                           ComparedMethod::Custom2};

void AddMethods(Estimate& e) {
  if (e.application == ApplicationCode::Fan) {
    for (ComparedMethod m : kFanMethods) e.methods.push_back(MethodFigures{.method = m});
  } else {
    for (ComparedMethod m : kPumpMethods) e.methods.push_back(MethodFigures{.method = m});
  }
}

void ComputeHours(const EstimateInputs& in, Estimate& e) {
  e.annualHours = AnnualHoursOf(in.hoursPerDay, in.daysPerWeek, in.weeksPerYear);
  e.dutyCycle = in.dutyCycle;
  Extended total = 0;
  Stop ignored;  // hours of whole percentages of a whole number always fit
  for (int k = 0; k < 10; ++k) {
    Keep(e.annualHours * (static_cast<Extended>(in.dutyCycle[k]) / 100), e.stepHours[k], ignored);
    total += e.stepHours[k];
  }
  Keep(total, e.totalHours, ignored);
}

bool ComputeStepPowers(const EstimateInputs& in, Estimate& e, Stop& stop) {
  const SystemTerms terms = SystemTermsOf(e);
  const Extended design = DesignShaftPower(in.motorPower, terms);
  for (int k = 0; k < 10; ++k) {
    const Extended cube = CubeLawPowerAt(k, design);
    const Extended drive = DrivePowerAt(k, design, terms);
    for (MethodFigures& method : e.methods) {
      if (method.method == ComparedMethod::Drive) {
        if (!Keep(drive, method.power[k], stop)) return false;
        continue;
      }
      const int curve = *CurveOf(method.method);
      if (!Keep(cube / in.curves[curve][k], method.power[k], stop, CurveStep{curve, k})) return false;
    }
  }
  return true;
}

// Without speed control the shaft takes the design power all year.
bool ComputeNoControl(const EstimateInputs& in, Estimate& e, Stop& stop) {
  const Extended design = DesignShaftPower(in.motorPower, SystemTermsOf(e));
  const Extended cost =
      static_cast<Extended>(e.annualHours) * design / e.motorEfficiency * in.powerFactor * e.energyPrice;
  return Keep(cost, e.annualCostNoControl, stop);
}

bool ComputeCosts(const EstimateInputs& in, Estimate& e, Stop& stop) {
  for (int k = 0; k < 10; ++k) {
    for (MethodFigures& method : e.methods) {
      const bool drive = method.method == ComparedMethod::Drive;
      const Extended perHour = static_cast<Extended>(method.power[k]) * in.powerFactor * e.energyPrice;
      // The drive loses at each step what its efficiency curve gives there.
      const double driveEfficiency = in.curves[CurveVFDE][k];
      const Extended lossless =
          drive ? static_cast<Extended>(e.motorEfficiency) * driveEfficiency : static_cast<Extended>(e.motorEfficiency);
      // The motor efficiency has already served the cost without speed control, so only the
      // drive's efficiency at the step can leave the drive nothing to divide by here.
      const auto at = drive ? std::optional<CurveStep>(CurveStep{CurveVFDE, k}) : std::nullopt;
      const Extended cost = perHour / lossless;
      if (!std::isfinite(static_cast<double>(cost))) {
        stop = {true, at};
        return false;
      }
      double hundredths = 0;
      if (!Keep(HourCostHundredths(cost), hundredths, stop)) return false;
      method.hourCost[k] = hundredths / 100.0;
    }
  }
  for (MethodFigures& method : e.methods) {
    for (int k = 0; k < 10; ++k) {
      if (!Keep(static_cast<Extended>(method.hourCost[k]) * e.stepHours[k], method.yearCost[k], stop)) return false;
      if (!Keep(static_cast<Extended>(method.annualCost) + method.yearCost[k], method.annualCost, stop)) return false;
    }
  }
  return true;
}

// The pump prices no speed control before its step powers; the order shows only in which curve
// value a project that cannot be computed twice over is said to stop at.
bool ComputeFigures(const EstimateInputs& in, Estimate& e, Stop& stop) {
  Stop ignored;
  Keep(static_cast<Extended>(in.energyPrice) / 100, e.energyPrice, ignored);
  Keep(static_cast<Extended>(in.motorEfficiency) / 100, e.motorEfficiency, ignored);
  e.driveEfficiency = in.curves[CurveVFDE][0];
  e.staticShare = in.staticShare;
  e.motorLoad = in.motorLoad;
  e.minimumSpeed = in.minimumSpeed;
  e.shutoffHead = in.shutoffHead;
  ComputeHours(in, e);
  AddMethods(e);
  if (e.application == ApplicationCode::Fan) {
    if (!ComputeStepPowers(in, e, stop) || !ComputeNoControl(in, e, stop)) return false;
  } else {
    if (!ComputeNoControl(in, e, stop) || !ComputeStepPowers(in, e, stop)) return false;
  }
  return ComputeCosts(in, e, stop);
}

double AnnualCostOf(const Estimate& e, ComparedMethod method) {
  if (method == ComparedMethod::NoControl) return e.annualCostNoControl;
  return e.FiguresOf(method)->annualCost;
}

void ListCosts(const EstimateInputs& in, Estimate& e) {
  FixedList<ComparedMethod, 6> listed;
  listed.push_back(ComparedMethod::NoControl);
  for (const MethodFigures& method : e.methods) {
    if (method.method == ComparedMethod::Custom1 && !in.custom1Compared) continue;
    if (method.method == ComparedMethod::Custom2 && !in.custom2Compared) continue;
    listed.push_back(method.method);
  }
  std::array<MethodEntry, 6> entries{};
  for (std::size_t m = 0; m < listed.size(); ++m) entries[m] = {AnnualCostOf(e, listed[m]), static_cast<int>(m)};
  const std::span<MethodEntry> used(entries.data(), listed.size());
  if (e.complete) SortAscending(used);
  for (const MethodEntry& entry : used) e.costList.push_back({listed[entry.method], entry.value});
}

// The savings are ordered by the saving in whole currency units, an exact half to the even one;
// the list's order before sorting is that of the cost list before its own sorting.
void ListSavings(const EstimateInputs& in, Estimate& e) {
  const double driveCost = e.methods[0].annualCost;
  FixedList<ComparedMethod, 5> compared;
  compared.push_back(ComparedMethod::NoControl);
  for (const MethodFigures& method : e.methods) {
    if (method.method == ComparedMethod::Drive) continue;
    if (method.method == ComparedMethod::Custom1 && !in.custom1Compared) continue;
    if (method.method == ComparedMethod::Custom2 && !in.custom2Compared) continue;
    compared.push_back(method.method);
  }
  std::array<MethodEntry, 5> entries{};
  for (std::size_t m = 0; m < compared.size(); ++m) {
    entries[m] = {std::nearbyint(AnnualCostOf(e, compared[m]) - driveCost), static_cast<int>(m)};
  }
  const std::span<MethodEntry> used(entries.data(), compared.size());
  if (e.complete) SortDescending(used);
  for (const MethodEntry& entry : used) {
    DriveSaving saving;
    saving.method = compared[entry.method];
    saving.saving = AnnualCostOf(e, saving.method) - driveCost;
    if (e.complete) {
      saving.payback = PaybackOf({saving.saving, in.motorPower, in.incentiveRate, in.vfdCost, in.yearlyIncentive});
      // Without a price no energy can be told from the money saved.
      if (e.energyPrice > 0) saving.energy = saving.saving / e.energyPrice;
      if (saving.energy && in.carbonFactor) saving.carbon = *saving.energy * *in.carbonFactor;
      const PaybackInputs money{saving.saving, in.motorPower, in.incentiveRate, in.vfdCost, in.yearlyIncentive};
      if (in.life.years > 0) saving.life = LifeFiguresOf(money, in.life);
    }
    e.savings.push_back(saving);
  }
}

}  // namespace

std::optional<ComparedMethod> InstalledMethodOf(int installedControl) {
  switch (installedControl) {
    case 1: return ComparedMethod::NoControl;
    case 2: return ComparedMethod::OutletDamper;
    case 3: return ComparedMethod::InletVane;
    case 4: return ComparedMethod::Valve;
    case 5: return ComparedMethod::Custom1;
    case 6: return ComparedMethod::Custom2;
    default: return std::nullopt;
  }
}

SystemTerms SystemTermsOf(const Estimate& e) {
  return SystemTermsOf(e.staticShare, e.motorLoad, e.minimumSpeed, e.shutoffHead);
}

const MethodFigures* Estimate::FiguresOf(ComparedMethod method) const {
  for (const MethodFigures& figures : methods) {
    if (figures.method == method) return &figures;
  }
  return nullptr;
}

const DriveSaving* Estimate::LifeSaving() const {
  for (const DriveSaving& saving : savings) {
    if (installed && saving.method == *installed) return &saving;
  }
  return savings.empty() ? nullptr : &savings[0];
}

Estimate EstimateOf(const EstimateInputs& inputs) {
  Estimate e;
  e.application = inputs.application;
  e.carbonFactor = inputs.carbonFactor;
  e.motorPower = inputs.motorPower;
  e.incentiveRate = inputs.incentiveRate;
  e.vfdCost = inputs.vfdCost;
  if (!IsFanOrPump(inputs.application)) return e;
  Stop stop;
  if (ComputeFigures(inputs, e, stop)) {
    e.complete = true;
  } else {
    e.stoppedAt = stop.at;
  }
  ListCosts(inputs, e);
  ListSavings(inputs, e);
  e.life = inputs.life;
  e.netInvestment =
      NetInvestmentOf({0, inputs.motorPower, inputs.incentiveRate, inputs.vfdCost, inputs.yearlyIncentive});
  // A control the application does not offer, or a custom control not compared, is not installed.
  const std::optional<ComparedMethod> installed = InstalledMethodOf(inputs.installedControl);
  for (const DriveSaving& saving : e.savings) {
    if (installed && saving.method == *installed) e.installed = installed;
  }
  return e;
}

}  // namespace fvx
