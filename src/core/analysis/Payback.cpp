#include "core/analysis/Payback.h"

#include "core/analysis/TFANFORMTexts.h"
#include "core/format/NumberFormat.h"

namespace fvx {
namespace {

PaybackText Years(double years, const Separators& separators) {
  return {FormatGrouped(separators, 3, years) + TFANFORMTexts().Text(fanform_text::Years), colours::Black};
}

PaybackText Never() { return {TFANFORMTexts().Text(fanform_text::Never), colours::Red}; }

}  // namespace

PaybackText PaybackOf(const PaybackInputs& in, const Separators& separators) {
  const double incentive = in.motorPower * in.incentiveRate;
  if (in.yearlyIncentive) {
    const double yearly = in.saving + incentive;
    return yearly > 0 ? Years(in.vfdCost / yearly, separators) : Never();
  }
  if (in.saving <= 0) return Never();
  const double net = in.vfdCost - incentive;
  return net > 0 ? Years(net / in.saving, separators) : PaybackText{"Immediately", colours::Black};
}

}  // namespace fvx
