/*
 * Returns the struct's defaults untouched for language "C" or an empty territory; otherwise the
 * metric flag decides kW, and EUR or GBP the currency.
 */
#include "core/setup/FirstStartUnits.h"

namespace fvx {

FirstStartUnits FirstStartUnitsFor(const LocaleFacts& locale) {
  FirstStartUnits units;
  if (locale.language == "C" || locale.territory.empty()) return units;
  units.powerUnitsKW = locale.metric;
  if (locale.currencyCode == "EUR") units.currencyMode = CurrencyMode::Euro;
  if (locale.currencyCode == "GBP") units.currencyMode = CurrencyMode::PoundSterling;
  return units;
}

}  // namespace fvx
