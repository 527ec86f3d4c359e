#pragma once
// The money over the drive's life against one compared method: the drive's net cost and its
// yearly saving taken as its payback takes them, over the life the project gives.
#include <optional>

#include "core/estimate/EstimateInputs.h"
#include "core/estimate/Payback.h"
#include "core/money/DriveLifeMoney.h"

namespace fvx {

struct LifeFigures {
  double netPresentValue = 0;
  // A share a year; none where no rate brings the value to 0 (a net cost of 0 or less, or no
  // saving).
  std::optional<double> internalRateOfReturn;
  LifePayback discountedPayback;
  bool operator==(const LifeFigures&) const = default;
};

// The net cost and the first year's saving are those the payback divides.
DriveLife DriveLifeOf(const PaybackInputs& payback, const LifeInputs& life);
LifeFigures LifeFiguresOf(const PaybackInputs& payback, const LifeInputs& life);

}  // namespace fvx
