#include "core/shell/TSaveDialogMsgTexts.h"

namespace fvx {

const TextTable& TSaveDialogMsgTexts() {
  static const TextTable table{
      {"IDS_1", "&Yes"},
      {"IDS_2", "&No"},
      {"IDS_3", "&Cancel"},
  };
  return table;
}

}  // namespace fvx
