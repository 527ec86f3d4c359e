#pragma once
// The string table of the English-unit formula calculator; keys in FormulaTextKeys.h.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TFMTexts();

}  // namespace fvx
