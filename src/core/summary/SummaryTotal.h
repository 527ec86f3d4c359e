#pragma once
// The sums of the estimated projects that share a currency and a CO2 weight unit, and of the
// motor power that shares a power unit.
#include <string>
#include <utility>
#include <vector>

#include "core/summary/SummaryRow.h"

namespace fvx {

struct SummaryTotal {
  std::string currency, co2Unit;
  int projects = 0;
  std::vector<std::pair<MethodId, double>> annualCost;  // per method, over the projects that show it
  double bestSaving = 0;                                // each project's largest saving, summed
  double kwhSaved = 0, co2Saved = 0;
};

struct PowerTotal {
  std::string powerUnit;
  int projects = 0;
  double motorPower = 0;
};

}  // namespace fvx
