/*
 * Holds the fixed texts of the about box and the error box. Prefixes and suffix carry their own
 * spaces, because the callers join them without any.
 */
#include "core/shell/TAboutBoxTexts.h"

namespace fvx {

const TextTable& TAboutBoxTexts() {
  static const TextTable table{
      {"IDS_0", "About "},
      {"IDS_1", "Version: "},
      {"IDS_2", "&OK"},
      {"IDS_3", "EXCEPTION ERROR : "},
      {"IDS_4", " Program Aborted !"},
      {"IDS_5", "Energy savings estimation for fans and pumps driven by variable frequency drives."},
  };
  return table;
}

}  // namespace fvx
