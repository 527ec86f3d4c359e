/*
 * Converts discounted paybacks to the summary's payback type, and words a missing rate of return
 * by the discounted payback's kind.
 */
#include "core/summary/LifeKinds.h"

namespace fvx {

Payback AsPayback(const LifePayback& payback) {
  switch (payback.kind) {
    case LifePaybackKind::Years: return {PaybackKind::Years, payback.years};
    case LifePaybackKind::Immediately: return {PaybackKind::Immediately};
    case LifePaybackKind::Never: return {PaybackKind::Never};
  }
  // A kind outside the three counts as Never.
  return {PaybackKind::Never};
}

Payback RateKindOf(const LifeFigures& life) {
  return {life.discountedPayback.kind == LifePaybackKind::Immediately ? PaybackKind::Immediately : PaybackKind::Never};
}

}  // namespace fvx
