#pragma once
// The money over a drive's life told as the summary tells paybacks: a discounted payback, or the
// kind of a rate of return there is none of, shown, sorted and written as a payback is.
#include "core/estimate/LifeMoney.h"
#include "core/estimate/Payback.h"

namespace fvx {

Payback AsPayback(const LifePayback& payback);
// No rate brings the value to 0: "Immediately" for a drive that costs nothing net, else "Never".
Payback RateKindOf(const LifeFigures& life);

}  // namespace fvx
