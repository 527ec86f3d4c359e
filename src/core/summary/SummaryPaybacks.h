#pragma once
// Paybacks as the summary gives them, and the money over a drive's life told the same way: a
// discounted payback, or the kind of a rate of return there is none of, shown, sorted and written
// as a payback is.
#include <optional>

#include "core/estimate/LifeMoney.h"
#include "core/estimate/Payback.h"

namespace fvx {

// The number of years; none for a kind that has no number.
std::optional<double> YearsOf(const Payback& payback);

Payback AsPayback(const LifePayback& payback);
// No rate brings the value to 0: "Immediately" for a drive that costs nothing net, else "Never".
Payback RateKindOf(const LifeFigures& life);

}  // namespace fvx
