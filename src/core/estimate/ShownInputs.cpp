#include "core/estimate/ShownInputs.h"

#include "core/estimate/StepPower.h"
#include "core/physics/DriveEfficiencyCurve.h"

namespace fvx {
namespace {

constexpr long double kPowersOfTen[] = {1, 10, 100, 1000, 10000};

int ShownWhole(float value) { return static_cast<int>(ShownValue(value, 0)); }

EfficiencyCurve AsCurve(const FlowSteps& steps) {
  EfficiencyCurve curve{};
  for (int k = 0; k < 10; ++k) curve[k] = steps[k];
  return curve;
}

// A source the program does not know is taken as coal, the first.
double CarbonFactorOf(const ProjectCarbon& carbon) {
  switch (carbon.source) {
    case CarbonSource::NaturalGas: return carbon.gasFactor;
    case CarbonSource::Oil: return carbon.oilFactor;
    case CarbonSource::UserDefined: return carbon.customFactor;
    case CarbonSource::Coal: break;
  }
  return carbon.coalFactor;
}

}  // namespace

// A single-precision value has 24 significant bits and the scale at most 14, so the scaled value
// is exact in extended precision and rounds as the shown text does; the quotient of two exact
// values is then the double nearest the shown decimal, which is what reading its text gives.
double ShownValue(float value, int decimals) {
  const long double scale = kPowersOfTen[decimals];
  const long double units = RoundHalfAway(static_cast<long double>(value) * scale);
  // A field shows a zero as zero whatever its sign bit (a price of -0 read from a file shows 0).
  if (units == 0) return 0;
  return static_cast<double>(units) / static_cast<double>(scale);
}

EstimateInputs ShownInputsOf(const Project& p, const EfficiencyCurve& driveCurve) {
  const FieldDecimals& d = kFieldDecimals;
  EstimateInputs in;
  in.application = p.application;
  in.hoursPerDay = ShownWhole(p.hoursPerDay);
  in.daysPerWeek = ShownWhole(p.daysPerWeek);
  in.weeksPerYear = ShownWhole(p.weeksPerYear);
  for (int k = 0; k < 10; ++k) in.dutyCycle[k] = ShownWhole(p.dutyCycle[k]);
  in.energyPrice = ShownValue(p.energyPrice, d.energyPrice);
  in.motorPower = ShownValue(p.motorPower, d.motorPower);
  in.motorEfficiency = ShownValue(p.motorEfficiency, d.motorEfficiency);
  in.incentiveRate = ShownValue(p.incentive.perPower, d.incentiveRate);
  in.vfdCost = ShownValue(p.vfdCost, d.vfdCost);
  in.staticShare = ShownValue(p.staticShare, d.staticShare);
  in.motorLoad = ShownValue(p.motorLoad, d.realSystemTerms);
  in.minimumSpeed = ShownValue(p.minimumSpeed, d.realSystemTerms);
  in.shutoffHead = ShownValue(p.shutoffHead, d.realSystemTerms);
  in.powerFactor = p.powerUnitsKW ? 1.0 : 0.7457;
  in.curves[CurveVFDE] = DriveEfficiencyCurve(p.curves.vfdEfficiency, driveCurve);
  in.curves[CurveDE] = AsCurve(p.curves.damper);
  in.curves[CurveIVE] = AsCurve(p.curves.inletVane);
  in.curves[CurveVAE] = AsCurve(p.curves.valve);
  in.curves[CurveC1E] = AsCurve(p.custom1.curve);
  in.curves[CurveC2E] = AsCurve(p.custom2.curve);
  in.custom1Compared = p.custom1.compared;
  in.custom2Compared = p.custom2.compared;
  in.yearlyIncentive = p.incentive.kind == IncentiveKind::Yearly;
  in.carbonFactor = CarbonFactorOf(p.carbon);
  in.installedControl = static_cast<int>(p.installedControl);
  in.life = {ShownWhole(p.life.years), ShownValue(p.life.discountRate, d.lifeRates),
             ShownValue(p.life.priceRise, d.lifeRates)};
  return in;
}

}  // namespace fvx
