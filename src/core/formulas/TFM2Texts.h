#pragma once
// The string table of the metric-unit formula calculator; keys in FormulaTextKeys.h.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TFM2Texts();

}  // namespace fvx
