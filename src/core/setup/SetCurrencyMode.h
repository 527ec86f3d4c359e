#pragma once
// The one rule for a currency choice, shared by the setup dialog and the opening of a project.
#include <string>

#include "core/state/StoredCodes.h"

namespace fvx {

struct ProjectState;

// Makes `mode` the currency of `state`, with its symbol and subunit; the user's own currency
// takes `userSymbol` as its symbol. A number that names no currency is the dollar.
void SetCurrencyMode(ProjectState& state, CurrencyMode mode, const std::string& userSymbol);
// The symbol money is shown with in that currency.
std::string CurrencySymbolOf(CurrencyMode mode, const std::string& userSymbol);

}  // namespace fvx
