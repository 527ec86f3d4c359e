#include "core/shell/HelpWindowTexts.h"

namespace fvx {

const TextTable& HelpWindowTexts() {
  static const TextTable table{
      {"IDS_0", "C&ontents"},
      {"IDS_1", "&Back"},
      {"IDS_2", "&Forward"},
      {"IDS_3", "&Close"},
      {"IDS_4", "This window is not available in this version of the program."},
  };
  return table;
}

}  // namespace fvx
