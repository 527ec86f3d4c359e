#pragma once
// The power unit and currency a first start takes from the user's locale, before anything is
// stored: a metric user's first project is then in kW, a euro user's in euro.
#include "core/platform/LocaleFacts.h"
#include "core/state/StoredCodes.h"

namespace fvx {

struct FirstStartUnits {
  bool powerUnitsKW = false;
  CurrencyMode currencyMode = CurrencyMode::Dollar;
};

// HP and dollar unless the locale says otherwise; the C and POSIX locales say nothing.
FirstStartUnits FirstStartUnitsFor(const LocaleFacts& locale);

}  // namespace fvx
