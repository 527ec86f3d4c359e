#pragma once
// The warnings on the drive's figures, one line each, as the estimation page, the calculation
// overview, the report and the command line show them.
#include <array>
#include <string>
#include <vector>

#include "core/format/NumberFormat.h"
#include "core/physics/SystemTerms.h"
#include "core/state/ApplicationCode.h"

namespace fvx {

// The steps with duty run at the minimum speed or far below the best-efficiency flow, then the
// custom controls compared on a system with a static share.
std::vector<std::string> SystemWarningTexts(const SystemTerms& terms, const std::array<int, 10>& dutyCycle,
                                            bool customControlCompared, ApplicationCode application,
                                            const Separators& separators);
// The lines as one text, a line break between two.
std::string JoinedLines(const std::vector<std::string>& lines);

}  // namespace fvx
