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

Payback PaybackOf(const PaybackInputs& in) {
  const double incentive = in.motorPower * in.incentiveRate;
  if (in.yearlyIncentive) {
    const double yearly = in.saving + incentive;
    return yearly > 0 ? Payback{PaybackKind::Years, in.vfdCost / yearly} : Payback{PaybackKind::Never};
  }
  if (in.saving <= 0) return {PaybackKind::Never};
  const double net = in.vfdCost - incentive;
  return net > 0 ? Payback{PaybackKind::Years, net / in.saving} : Payback{PaybackKind::Immediately};
}

bool PaysBackSooner(const Payback& a, const Payback& b) {
  if (a.kind != b.kind) return Rank(a.kind) < Rank(b.kind);
  return a.kind == PaybackKind::Years && a.years < b.years;
}

}  // namespace fvx
