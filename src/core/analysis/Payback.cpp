/*
 * Picks text and colour by the kind of payback. The number of years is read for Years alone, and
 * None leaves the switch to share the final dash with any value the cases do not name.
 */
#include "core/analysis/Payback.h"

#include "core/analysis/TFANFORMTexts.h"
#include "core/format/NumberFormat.h"

namespace fvx {

PaybackText PaybackTextOf(const Payback& payback, const Separators& separators) {
  namespace t = fanform_text;
  switch (payback.kind) {
    case PaybackKind::Years:
      return {FormatGrouped(separators, 3, payback.years) + TFANFORMTexts().Text(t::Years), colours::Black};
    case PaybackKind::Immediately: return {"Immediately", colours::Black};
    case PaybackKind::Never: return {TFANFORMTexts().Text(t::Never), colours::Red};
    case PaybackKind::None: break;
  }
  return {"-", colours::Black};
}

}  // namespace fvx
