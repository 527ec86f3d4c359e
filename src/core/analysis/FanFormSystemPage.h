#pragma once
// The controls of the System Data page: operation, motor and drive data, the incentive, the duty cycle.
#include <array>
#include <vector>

#include "core/forms/Button.h"
#include "core/forms/ComboBox.h"
#include "core/forms/Edit.h"
#include "core/forms/Label.h"
#include "core/forms/RadioButton.h"

namespace fvx {

struct FanFormSystemPage {
  Edit A101, A102, A103, A104, A105, A106, A107, A108, A109;
  Edit A110, A111, A112, A113, A114, A115, A116, A117, A118, A119;
  Edit A173, A175;  // hidden: incentive kind and carbon footprint choice
  Edit A179;        // static share of the design head (fan: pressure), %
  Edit A180;        // motor load at 100 % flow, % of the motor power
  Edit A181;        // the drive's minimum speed, % of full speed
  Edit A182;        // shut-off head (fan: pressure), % of the design head; 0 when not given
  Label StaticShareLabel, MotorLoadLabel, MinimumSpeedLabel, ShutoffHeadLabel;
  // The control the customer runs now: "Not given", then the methods the application compares.
  ComboBox A183;
  std::vector<int> InstalledCodes;  // the project's number of each item of A183
  Edit A184;                        // the drive's life in years; 0 when not given
  Edit A185;                        // the discount rate, % a year
  Edit A186;                        // the energy price's rise, % a year
  Label InstalledLabel, DriveLifeLabel, DiscountRateLabel, PriceRiseLabel;
  Label Power_Label, Currency_label, Currency_label2, CompanyIncentiveLabel, DRIVEEFF;
  Label FLD01A, FLD02A, FLD03A, FLD04A, FLD05A, FLD06A;
  Label HDR01A, HDR04A, HDR05A, HDR06A, HDR07A, LBLAH01A, PROJECTNM01A, PAGELBL01A;
  Label Label50, LabelMustEqual100;
  // Why the field last left shows another value than was typed; empty when it shows what was typed.
  Label LimitNote;
  RadioButton Incentive01, Incentive02;
  Button Help, BitBtn19, ContinueStep2, GoBackStep2;
  Button ImportDuty;  // "Import Measured Duty Cycle..."

  // The duty fields, 100 % flow first.
  std::array<Edit*, 10> DutyFields() { return {&A110, &A111, &A112, &A113, &A114, &A115, &A116, &A117, &A118, &A119}; }
  std::array<const Edit*, 10> DutyFields() const {
    return {&A110, &A111, &A112, &A113, &A114, &A115, &A116, &A117, &A118, &A119};
  }
};

}  // namespace fvx
