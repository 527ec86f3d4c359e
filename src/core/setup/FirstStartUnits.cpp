#include "core/setup/FirstStartUnits.h"

namespace fvx {

FirstStartUnits FirstStartUnitsFor(const LocaleFacts& locale) {
  FirstStartUnits units;
  if (locale.language == "C" || locale.territory.empty()) return units;
  units.powerUnitsKW = locale.metric;
  if (locale.currencyCode == "EUR") units.currencyMode = 0;
  if (locale.currencyCode == "GBP") units.currencyMode = 2;
  return units;
}

}  // namespace fvx
