#pragma once
// The line under the savings that tells the money over the drive's life, on the Energy
// Estimation page and on the report's first page alike.
#include <string>

#include "core/analysis/ShownFigures.h"
#include "core/estimate/Estimate.h"

namespace fvx {

// "Over 10 years at 8.0 %[, price rise 2.0 % a year], against Outlet Damper Control: net present value $ 8,130,
// internal rate of return 21.4 %, discounted payback 5.0 years." Told against the installed control when the project
// names one, else against the largest saving; empty without a life, or when the estimate is not complete.
std::string LifeLineText(const Estimate& estimate, const EstimateWording& wording);

}  // namespace fvx
