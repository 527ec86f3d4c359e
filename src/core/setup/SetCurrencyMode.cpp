/*
 * Turns a currency choice into the mode, symbol and subunit of the shared state. SetCurrencyMode
 * settles the mode and subunit first and then asks CurrencySymbolOf for the symbol, so a number
 * outside the enum ends as the dollar in all three.
 */
#include "core/setup/SetCurrencyMode.h"

#include "core/setup/TMULTIPTexts.h"
#include "core/state/ProjectState.h"

namespace fvx {

std::string CurrencySymbolOf(CurrencyMode mode, const std::string& userSymbol) {
  namespace text = tmultip_text;
  switch (mode) {
    case CurrencyMode::Euro: return TMULTIPTexts().Text(text::EuroSymbol);
    case CurrencyMode::PoundSterling: return TMULTIPTexts().Text(text::PoundSymbol);
    case CurrencyMode::UserDefined: return userSymbol;
    // Leaving the switch instead of returning lets a value outside the enum reach the dollar
    // symbol too.
    case CurrencyMode::Dollar: break;
  }
  return TMULTIPTexts().Text(text::DollarSymbol);
}

void SetCurrencyMode(ProjectState& state, CurrencyMode mode, const std::string& userSymbol) {
  namespace text = tmultip_text;
  const TextTable& texts = TMULTIPTexts();
  state.CurrencyMode = mode;
  switch (mode) {
    case CurrencyMode::Euro: state.CurrencySubunit = texts.Text(text::Cents); break;
    case CurrencyMode::PoundSterling: state.CurrencySubunit = texts.Text(text::Pence); break;
    // This reads state.CustomCurrency, so a caller has to set that before the call.
    case CurrencyMode::UserDefined:
      // The subunit is named after the stored short name, which the symbol may run past.
      state.CurrencySubunit = state.CustomCurrency.str() + texts.Text(text::PerHundred);
      break;
    default:
      state.CurrencyMode = CurrencyMode::Dollar;
      state.CurrencySubunit = texts.Text(text::Cents);
      break;
  }
  state.CurrencySymbol = CurrencySymbolOf(state.CurrencyMode, userSymbol);
}

}  // namespace fvx
