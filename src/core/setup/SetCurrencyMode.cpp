#include "core/setup/SetCurrencyMode.h"

#include "core/setup/TMULTIPTexts.h"
#include "core/state/ProjectState.h"

namespace fvx {

void SetCurrencyMode(ProjectState& state, CurrencyMode mode, const std::string& userSymbol) {
  namespace text = tmultip_text;
  const TextTable& texts = TMULTIPTexts();
  state.CurrencyMode = mode;
  switch (mode) {
    case CurrencyMode::Euro:
      state.CurrencySymbol = texts.Text(text::EuroSymbol);
      state.CurrencySubunit = texts.Text(text::Cents);
      break;
    case CurrencyMode::PoundSterling:
      state.CurrencySymbol = texts.Text(text::PoundSymbol);
      state.CurrencySubunit = texts.Text(text::Pence);
      break;
    case CurrencyMode::UserDefined:
      state.CurrencySymbol = userSymbol;
      // The subunit is named after the stored short name, which the symbol may run past.
      state.CurrencySubunit = state.CustomCurrency.str() + texts.Text(text::PerHundred);
      break;
    default:
      state.CurrencyMode = CurrencyMode::Dollar;
      state.CurrencySymbol = texts.Text(text::DollarSymbol);
      state.CurrencySubunit = texts.Text(text::Cents);
      break;
  }
}

}  // namespace fvx
