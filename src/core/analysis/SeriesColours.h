#pragma once
// The colour of each series slot: slot 1 lime and slot 3 blue in every chart, the fast-line and
// point charts' own colours, and an automatic palette for the rest.
#include "core/analysis/Chart.h"
#include "core/forms/Colour.h"

namespace fvx {

// `slot` counts from 1 to 5.
Colour SlotColour(SeriesKind kind, int slot);

}  // namespace fvx
