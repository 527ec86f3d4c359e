/*
 * Holds the calculation overview's English texts, looked up by the keys that the constants in
 * calcrep_ids carry; a key changed here must change there too.
 */
#include "core/report/TCALCREPTexts.h"

namespace fvx {

const TextTable& TCALCREPTexts() {
  // Built at the first call; later calls return a reference to the same table.
  static const TextTable table{
      {"IDS_0", "Ferravix Calculation Overview"},
      {"IDS_1", "AIR"},
      {"IDS_2", "LIQUID"},
      {"IDS_3", "Shaft "},
      {"IDS_4", "Flow"},
      {"IDS_5", "Annual Operating Time"},
      {"IDS_6", "%"},
      {"IDS_7", "hrs/year"},
      {"IDS_8", "Operational"},
      {"IDS_9", "x1"},
      {"IDS_10", "Cost per Hour"},
      {"IDS_11", "Operating Cost"},
      {"IDS_12", "TOTAL :"},
      {"IDS_13", "&Help"},
      {"IDS_14", "Get Help!"},
      {"IDS_15", "&Close"},
      {"IDS_16", "Go one step back"},
      {"IDS_17", "Shaft HP"},
      {"IDS_18", "Speed"},
      {"IDS_19", "% of Full"},
      {"IDS_20", "Efficiency"},
      {"IDS_21", "% of Best"},
  };
  return table;
}

}  // namespace fvx
