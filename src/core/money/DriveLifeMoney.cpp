#include "core/money/DriveLifeMoney.h"

namespace fvx {
namespace {

// The discounted saving of each year in turn, the price rise and the discount applied by one
// multiplication a year, so that every caller sums the same terms in the same order.
template <typename Visit>
void ForEachDiscountedSaving(const DriveLife& life, double rate, Visit visit) {
  double saving = life.yearlySaving;
  double discount = 1.0;
  for (int year = 1; year <= life.years; ++year) {
    discount /= 1.0 + rate;
    if (!visit(year, saving * discount)) return;
    saving *= 1.0 + life.priceRise;
  }
}

double NetPresentValueAt(const DriveLife& life, double rate) {
  double sum = 0;
  ForEachDiscountedSaving(life, rate, [&](int, double discounted) {
    sum += discounted;
    return true;
  });
  return sum - life.netCost;
}

}  // namespace

double NetPresentValue(const DriveLife& life) { return NetPresentValueAt(life, life.discountRate); }

std::optional<double> InternalRateOfReturn(const DriveLife& life) {
  if (life.netCost <= 0 || life.yearlySaving <= 0 || life.years < 1) return std::nullopt;
  // With a cost now and savings later the value falls with the rate from +infinity near -100 %
  // to -netCost, so it has one root; bisection finds it to the last bit in a fixed number of steps.
  double low = -0.999999, high = 1.0;
  while (NetPresentValueAt(life, high) > 0 && high < 1e6) high *= 2;
  for (int step = 0; step < 200 && low < high; ++step) {
    const double middle = low + (high - low) / 2;
    if (middle == low || middle == high) break;
    (NetPresentValueAt(life, middle) > 0 ? low : high) = middle;
  }
  return low + (high - low) / 2;
}

LifePayback DiscountedPayback(const DriveLife& life) {
  if (life.netCost <= 0) return {LifePaybackKind::Immediately, 0};
  LifePayback payback;
  double reached = 0;
  ForEachDiscountedSaving(life, life.discountRate, [&](int year, double discounted) {
    if (discounted > 0 && reached + discounted >= life.netCost) {
      payback = {LifePaybackKind::Years, year - 1 + (life.netCost - reached) / discounted};
      return false;
    }
    reached += discounted;
    return true;
  });
  return payback;
}

}  // namespace fvx
