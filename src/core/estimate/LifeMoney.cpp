/*
 * Joins the payback's cost and saving with the project's life terms, then derives the three life
 * figures from that one DriveLife.
 */
#include "core/estimate/LifeMoney.h"

namespace fvx {

DriveLife DriveLifeOf(const PaybackInputs& in, const LifeInputs& life) {
  DriveLife drive;
  drive.netCost = NetInvestmentOf(in);
  drive.yearlySaving = YearlySavingOf(in);
  drive.years = life.years;
  // Percent becomes a fraction here: 5 turns into 0.05.
  drive.discountRate = life.discountRate / 100;
  drive.priceRise = life.priceRise / 100;
  return drive;
}

LifeFigures LifeFiguresOf(const PaybackInputs& payback, const LifeInputs& life) {
  const DriveLife drive = DriveLifeOf(payback, life);
  return {NetPresentValue(drive), InternalRateOfReturn(drive), DiscountedPayback(drive)};
}

}  // namespace fvx
