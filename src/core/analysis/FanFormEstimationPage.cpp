/*
 * Maps a row number to the six labels of that row, as references, so that writing through the
 * result changes the page; any number outside 1 to 4 gives row 5.
 */
#include "core/analysis/FanFormEstimationPage.h"

namespace fvx {

ResultRow FanFormEstimationPage::Row(int r) {
  switch (r) {
    case 1: return {CONTROL1, VALUE1, VALUE1_KWH, VALUE1_CFP, PAYBACK1, PAYBACKVALUE1};
    case 2: return {CONTROL2, VALUE2, VALUE2_KWH, VALUE2_CFP, PAYBACK2, PAYBACKVALUE2};
    case 3: return {CONTROL3, VALUE3, VALUE3_KWH, VALUE3_CFP, PAYBACK3, PAYBACKVALUE3};
    case 4: return {CONTROL4, VALUE4, VALUE4_KWH, VALUE4_CFP, PAYBACK4, PAYBACKVALUE4};
    default: return {CONTROL5, VALUE5, VALUE5_KWH, VALUE5_CFP, PAYBACK5, PAYBACKVALUE5};
  }
}

}  // namespace fvx
