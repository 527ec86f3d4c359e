#pragma once
// The sums of the estimated projects that share a currency, of the plant or of one site, and of
// the motor power of all.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/summary/SummaryRow.h"

namespace fvx {

struct SummaryTotal {
  std::string site;  // of a site's subtotal; empty in the plant's totals
  std::string currency;
  int projects = 0;
  std::vector<std::pair<MethodId, double>> annualCost;  // per method, over the projects that show it
  double bestSaving = 0;  // each project's best saving (against its installed control, else the largest), summed
  double netInvestment = 0;
  // Over the projects that name an installed control, and those that give a life; none without.
  std::optional<double> installedSaving, netPresentValue;
  double kwhSaved = 0;
  // In the one unit the projects weigh CO2 in; in kilograms when they mix units, with the pounds
  // beside.
  double co2Saved = 0;
  std::string co2Unit;
  std::optional<double> co2SavedPounds;
  std::string poundUnit;
};

// In kilowatts, with the horsepower beside when some project is rated in HP.
struct PowerTotal {
  int projects = 0;
  double kilowatts = 0;
  std::optional<double> horsePower;
};

// A line under the rows: a site's subtotal or the plant's total of a currency, or the motor power.
using TotalLine = std::variant<SummaryTotal, PowerTotal>;

}  // namespace fvx
