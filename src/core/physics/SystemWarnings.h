#pragma once
// The steps of a duty cycle whose drive figures the reader should weigh: run at the minimum
// speed with a bypass, or so far below the best-efficiency flow that makers do not allow steady
// running there; and custom controls, whose curves know nothing of a static share.
#include <array>
#include <vector>

#include "core/physics/SystemTerms.h"

namespace fvx {

enum class SystemWarningKind { MinimumSpeed, FarBelowBestEfficiency, CustomControlOnStaticShare };

struct SystemWarning {
  SystemWarningKind kind;
  int flowPercent = 0;    // the step's flow; 0 for the custom controls
  long double value = 0;  // the minimum speed, or the share of the best-efficiency flow
  bool operator==(const SystemWarning&) const = default;
};

// Below this share of its best-efficiency flow a pump (fan) is not run for long.
inline constexpr long double kLowestSteadyFlowShare = 0.4L;

// In step order (100 % flow first), a step's minimum-speed warning before its flow warning.
// Steps with no duty are left out: nobody runs there.
std::vector<SystemWarning> SystemWarnings(const SystemTerms& terms, const std::array<int, 10>& dutyCycle,
                                          bool customControlCompared);

}  // namespace fvx
