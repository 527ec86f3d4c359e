/*
 * Builds one sentence from fixed text pieces and figures formatted with the wording's separators.
 * The helpers cover the two figures that may have no number, the payback and the rate of return,
 * and put words in their place.
 */
#include "core/analysis/LifeLine.h"

#include "core/analysis/TFANFORMTexts.h"
#include "core/format/NumberFormat.h"

namespace fvx {
namespace {

namespace t = fanform_text;

std::string Text(const char* key) { return TFANFORMTexts().Text(key); }

std::string PaybackText(const LifePayback& payback, const Separators& separators) {
  switch (payback.kind) {
    case LifePaybackKind::Years: return FormatGrouped(separators, 1, payback.years) + Text(t::LifePaybackYears);
    case LifePaybackKind::Immediately: return Text(t::LifePaybackImmediately);
    case LifePaybackKind::Never: break;
  }
  return Text(t::LifePaybackNever);
}

// The rate is a fraction: 0.214 is shown as 21.4 before the percent text.
std::string ReturnText(const std::optional<double>& rate, const Separators& separators) {
  if (!rate) return Text(t::LifeNoReturn);
  return FormatGrouped(separators, 1, *rate * 100) + Text(t::LifePercent);
}

}  // namespace

std::string LifeLineText(const Estimate& e, const EstimateWording& w) {
  const DriveSaving* saving = e.LifeSaving();
  // The results page hides its life note when this text is empty.
  if (saving == nullptr || !saving->life) return {};
  const Separators& s = w.separators;
  const LifeFigures& life = *saving->life;
  // The discount rate is already in percent, so unlike the internal rate of return it is not
  // multiplied by 100.
  std::string line = Text(t::LifeOver) + FormatGrouped(s, 0, e.life.years) +
                     Text(e.life.years == 1 ? t::LifeYearAt : t::LifeYearsAt) +
                     FormatGrouped(s, 1, e.life.discountRate) + Text(t::LifePercent);
  // A rise of zero leaves the clause out; a negative one is still told.
  if (e.life.priceRise != 0)
    line += Text(t::LifeRising) + FormatGrouped(s, 1, e.life.priceRise) + Text(t::LifeRisingEnd);
  return line + Text(t::LifeAgainst) + ShortMethodName(MethodName(saving->method, w)) + Text(t::LifeNetPresentValue) +
         MoneyText(true, life.netPresentValue, w) + Text(t::LifeReturn) + ReturnText(life.internalRateOfReturn, s) +
         Text(t::LifePayback) + PaybackText(life.discountedPayback, s) + Text(t::LifeEnd);
}

}  // namespace fvx
