#pragma once
// The texts of the report preview window.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& ReportPreviewTexts();

}  // namespace fvx
