#pragma once
// The one rule for a currency choice, shared by the setup dialog and the opening of a project.
#include <string>

namespace fvx {

struct ProjectState;

// Makes `mode` the currency of `state`, with its symbol and subunit: 0 the euro, 1 the dollar,
// 2 the pound, 3 the user's own currency with `userSymbol` as its symbol; any other mode is the
// dollar.
void SetCurrencyMode(ProjectState& state, int mode, const std::string& userSymbol);

}  // namespace fvx
