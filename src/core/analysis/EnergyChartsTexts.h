#pragma once
// The texts of the wizard's graph step and duty-cycle chart: legend names, chart titles and axis
// captions for fan and pump, and the captions and hints of the step's controls.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& EnergyChartsTexts();

}  // namespace fvx
