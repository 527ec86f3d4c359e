#pragma once
// The controls of the Energy Graphs and Report pages that belong to the wizard itself; the graph
// and report content have models of their own.
#include "core/forms/Button.h"
#include "core/forms/CheckBox.h"

namespace fvx {

struct FanFormReportPage {
  Button BitBtn12, ContinueStep5, GoBackStep5;
  CheckBox CBFP_SELECT;
  Button BitBtn10, BitBtn14, BitBtn15, GoBackStep6;
};

}  // namespace fvx
