/*
 * Holds the captions and hints of the application selection in one table, built on the first call
 * and shared by later ones. Its keys must match the header's constants.
 */
#include "core/shell/TAPPSEL2Texts.h"

namespace fvx {

const TextTable& TAPPSEL2Texts() {
  static const TextTable table{
      {"IDS_0", "Select Application"},
      {"IDS_1", "Select from the following options:"},
      {"IDS_2", "&Fan Application"},
      {"IDS_3", "Start a New Fan Application Estimation"},
      {"IDS_4", "&Pump Application"},
      {"IDS_5", "Start a New Pump Application Estimation"},
      {"IDS_6", "&Cancel"},
  };
  return table;
}

}  // namespace fvx
