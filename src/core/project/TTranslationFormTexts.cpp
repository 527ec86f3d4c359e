/*
 * Keeps the messages and currency signs in one table, built on the first call and shared
 * afterwards. Some entries are fragments to be joined with other text, such as IDS_7 and IDS_8, so
 * their outer spaces must stay.
 */
#include "core/project/TTranslationFormTexts.h"

namespace fvx {

const TextTable& TTranslationFormTexts() {
  static const TextTable table{
      {"IDS_0", "Estimation Saved!"},
      {"IDS_1", "Application Information is Missing! Unable to load this file."},
      {"IDS_2", "Power Mode Information is Missing! Unable to load this file."},
      {"IDS_3", "Currency Mode Information is Missing! Unable to load this file."},
      {"IDS_4", "Error in line : "},
      {"IDS_5", " !"},
      {"IDS_6", "Line/Parameter # out of range !"},
      {"IDS_7", "Parameter "},
      {"IDS_8", " out of range !"},
      {"IDS_9", " does not match !"},
      {"IDS_10", "€"},
      {"IDS_11", "$"},
      {"IDS_12", "£"},
      {"IDS_13", "Cents"},
      {"IDS_14", "Pence"},
      {"IDS_15", "/100"},
  };
  return table;
}

}  // namespace fvx
