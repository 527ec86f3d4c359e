#include "core/estimate/LifeMoney.h"

namespace fvx {

double NetInvestmentOf(const PaybackInputs& in) {
  return in.yearlyIncentive ? in.vfdCost : in.vfdCost - in.motorPower * in.incentiveRate;
}

DriveLife DriveLifeOf(const PaybackInputs& in, const LifeInputs& life) {
  const double incentive = in.motorPower * in.incentiveRate;
  DriveLife drive;
  drive.netCost = NetInvestmentOf(in);
  drive.yearlySaving = in.yearlyIncentive ? in.saving + incentive : in.saving;
  drive.years = life.years;
  drive.discountRate = life.discountRate / 100;
  drive.priceRise = life.priceRise / 100;
  return drive;
}

LifeFigures LifeFiguresOf(const PaybackInputs& payback, const LifeInputs& life) {
  const DriveLife drive = DriveLifeOf(payback, life);
  return {NetPresentValue(drive), InternalRateOfReturn(drive), DiscountedPayback(drive)};
}

}  // namespace fvx
