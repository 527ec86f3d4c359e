#pragma once
// The texts of the wizard's Report step: its four actions, the export list and its messages.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& ReportActionsTexts();

}  // namespace fvx
