#pragma once
// The texts the report writes while it is filled.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& EnergyReportTexts();

}  // namespace fvx
