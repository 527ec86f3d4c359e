/*
 * Turns the life figures' payback kinds into the summary's, carrying a number of years only where
 * the kind has one.
 */
#include "core/summary/SummaryPaybacks.h"

namespace fvx {

std::optional<double> YearsOf(const Payback& payback) {
  return payback.kind == PaybackKind::Years ? std::optional<double>(payback.years) : std::nullopt;
}

Payback AsPayback(const LifePayback& payback) {
  switch (payback.kind) {
    case LifePaybackKind::Years: return {PaybackKind::Years, payback.years};
    case LifePaybackKind::Immediately: return {PaybackKind::Immediately};
    case LifePaybackKind::Never: return {PaybackKind::Never};
  }
  return {PaybackKind::Never};
}

Payback RateKindOf(const LifeFigures& life) {
  // A discounted payback in years gives "Never" here too, because this tells of the rate and not
  // of the payback.
  return {life.discountedPayback.kind == LifePaybackKind::Immediately ? PaybackKind::Immediately : PaybackKind::Never};
}

}  // namespace fvx
