#include "core/shell/TGuideItTexts.h"

namespace fvx {

const TextTable& TGuideItTexts() {
  static const TextTable table{
      {"IDS_0", "Ferravix"},
      {"IDS_1", "Follow each step to complete your energy savings estimation."},
      {"IDS_2", "Enter Customer Information"},
      {"IDS_3", "Enter Operation, Motor and VFD/Inverter Data"},
      {"IDS_4", "Enter Duty Cycle Percentages"},
      {"IDS_5", "Energy Savings Estimation Overview"},
      {"IDS_6", "Energy Savings Estimation and Duty Cycle Graph"},
      {"IDS_7", "View and Print Ferravix report"},
      {"IDS_8", "Click here to start with step 1."},
      {"IDS_9", "Steps are indicated by a yellow square holding the step number:"},
      {"IDS_10", "Step X."},
      {"IDS_11", "&Go Back"},
      {"IDS_12", "Go back to the main menu"},
      {"IDS_13", "&Continue"},
      {"IDS_14", "Start Estimation"},
  };
  return table;
}

}  // namespace fvx
