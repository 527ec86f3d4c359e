/*
 * Splits an incentive between cost and saving, divides the two into a payback, and ranks paybacks
 * against each other.
 */
#include "core/estimate/Payback.h"

namespace fvx {
namespace {

int Rank(PaybackKind kind) {
  switch (kind) {
    case PaybackKind::Immediately: return 0;
    case PaybackKind::Years: return 1;
    case PaybackKind::Never: return 2;
    case PaybackKind::None: return 3;
  }
  return 3;
}

}  // namespace

// For a cost of 10000, a saving of 2000 and an incentive of 50 × 40, a one-time incentive gives
// 8000 / 2000 = 4 years, a yearly one 10000 / 4000 = 2.5.
Payback PaybackOf(const PaybackInputs& in) {
  const double net = NetInvestmentOf(in);
  if (in.yearlyIncentive) {
    const double yearly = YearlySavingOf(in);
    return yearly > 0 ? Payback{PaybackKind::Years, net / yearly} : Payback{PaybackKind::Never};
  }
  // Tested before the net cost, so without a saving even a fully covered drive is Never.
  if (in.saving <= 0) return {PaybackKind::Never};
  return net > 0 ? Payback{PaybackKind::Years, net / in.saving} : Payback{PaybackKind::Immediately};
}

double NetInvestmentOf(const PaybackInputs& in) {
  return in.yearlyIncentive ? in.vfdCost : in.vfdCost - in.motorPower * in.incentiveRate;
}

double YearlySavingOf(const PaybackInputs& in) {
  return in.yearlyIncentive ? in.saving + in.motorPower * in.incentiveRate : in.saving;
}

bool PaysBackSooner(const Payback& a, const Payback& b) {
  if (a.kind != b.kind) return Rank(a.kind) < Rank(b.kind);
  // Equal kinds other than Years tie, so neither is sooner.
  return a.kind == PaybackKind::Years && a.years < b.years;
}

}  // namespace fvx
