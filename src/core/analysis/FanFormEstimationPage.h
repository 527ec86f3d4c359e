#pragma once
// The controls of the Energy Estimation page: the annual cost list, the result rows and the CO2 line.
#include <array>

#include "core/analysis/MethodButton.h"
#include "core/forms/Button.h"
#include "core/forms/Label.h"

namespace fvx {

// The six labels of one result row, by role.
struct ResultRow {
  Label& method;
  Label& saving;
  Label& kwh;
  Label& co2;
  Label& paybackCaption;
  Label& paybackValue;
};

struct FanFormEstimationPage {
  Label FLOWM;
  MethodButton LINE1{{}, MethodClick::LINE1Click}, LINE2{{}, MethodClick::LINE2Click},
      LINE3{{}, MethodClick::LINE3Click}, LINE4{{}, MethodClick::LINE4Click},
      LINECUSTOM1{{}, MethodClick::LINECUSTOM1Click}, LINECUSTOM2{{}, MethodClick::LINECUSTOM2Click};
  Label VAL1, VAL2, VAL3, VAL4, VALCUSTOM1, VALCUSTOM2;
  Label CONTROL1, CONTROL2, CONTROL3, CONTROL4, CONTROL5;
  Label VALUE1, VALUE2, VALUE3, VALUE4, VALUE5;
  Label VALUE1_KWH, VALUE2_KWH, VALUE3_KWH, VALUE4_KWH, VALUE5_KWH;
  Label VALUE1_CFP, VALUE2_CFP, VALUE3_CFP, VALUE4_CFP, VALUE5_CFP;
  Label PAYBACK1, PAYBACK2, PAYBACK3, PAYBACK4, PAYBACK5;
  Label PAYBACKVALUE1, PAYBACKVALUE2, PAYBACKVALUE3, PAYBACKVALUE4, PAYBACKVALUE5;
  Label WeightLabel, CO2LABELMAIN;
  Label StaticShareNote{{}, false};     // shown when the drive's figures include a real-system term
  Label SystemWarningsNote{{}, false};  // the warnings on the drive's figures, one a line
  Label LifeNote{{}, false};            // the money over the drive's life, under the savings
  Label HDR02A, HDR03A, HDR08A, HDR09A;
  int ResultPanelHeight = 80;  // pixels of the designed page; follows the number of rows
  Button BitBtn7, CFPButton, ContinueStep4, GoBackStep4;

  // List positions 1 to 6: the button and the value beside it.
  std::array<MethodButton*, 6> ListButtons() { return {&LINE1, &LINE2, &LINE3, &LINE4, &LINECUSTOM1, &LINECUSTOM2}; }
  std::array<Label*, 6> ListValues() { return {&VAL1, &VAL2, &VAL3, &VAL4, &VALCUSTOM1, &VALCUSTOM2}; }
  // Row r = 1 .. 5.
  ResultRow Row(int r);
};

}  // namespace fvx
