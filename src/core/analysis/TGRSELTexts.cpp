/*
 * Holds the picker's texts under the keys that grsel_text names, in one table built on the first
 * call and shared by later callers.
 */
#include "core/analysis/TGRSELTexts.h"

namespace fvx {

const TextTable& TGRSELTexts() {
  static const TextTable table{
      {"IDS_0", "Ferravix Graph Type"}, {"IDS_1", "Select Graph Type"}, {"IDS_2", "&Close"},
      {"IDS_3", "Select Area Graph"},   {"IDS_4", "Select Line Graph"}, {"IDS_5", "Select Horizontal Graph"},
      {"IDS_6", "Select Point Graph"},  {"IDS_7", "Select Bar Graph"},  {"IDS_8", "Select Fast Line Graph"},
  };
  return table;
}

}  // namespace fvx
