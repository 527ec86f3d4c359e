/*
 * Hands out the parameter table's error messages from one table, built on the first call and
 * shared afterwards. The keys repeat the constants in parameter_texts, so a key must change in
 * both places together.
 */
#include "core/parameters/ParameterTableTexts.h"

namespace fvx {

const TextTable& ParameterTableTexts() {
  static const TextTable table{
      {"IDS_0", "Maximum number of parameters exceeded !"},
      {"IDS_1", "PARAMETER LIST ERROR MIN>=MAX LIST NO. :"},
      {"IDS_2", "RANGE STEP LIST ERROR LIST NO. :"},
      {"IDS_3", "RANGE STEP LIST ERROR LIST < 1 NO. :"},
      {"IDS_4", "DEFAULT not in Range LIST NO :"},
      {"IDS_5", "EDIT TYPE is not 0/1 LIST NO :"},
      {"IDS_6", "TAG NUMBER A1 NOT FOUND!"},
      {"IDS_7", "LIST TAG NUMBER = 0"},
      {"IDS_8", "TAG NUMBER = 0"},
      {"IDS_9", "Parameter not of List Type ! = NO : "},
      {"IDS_10", " TAG NO : "},
  };
  return table;
}

}  // namespace fvx
