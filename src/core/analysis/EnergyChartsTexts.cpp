/*
 * Supplies the wording of the graph step from one table. Callers look a text up by the key
 * constants of the header, so a key changed here has to change there as well.
 */
#include "core/analysis/EnergyChartsTexts.h"

namespace fvx {

const TextTable& EnergyChartsTexts() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. Trailing blanks are part of the texts: the currency symbol is appended directly to
  // "Operating cost ", and some axis captions exist once with the blank and once without it for
  // the point chart.
  static const TextTable table{
      {"IDS_0", "Inverter"},
      {"IDS_1", "Outlet Damper"},
      {"IDS_2", "Inlet Vane"},
      {"IDS_3", "Throttling Valve"},
      {"IDS_4", "Annual Operating Cost / Fan Application"},
      {"IDS_5", "Annual Operating Cost / Pumping Application"},
      {"IDS_6", "Annual Hours of operation per percentage Flow Graph for Fans"},
      {"IDS_7", "Annual Hours of operation per percentage Flow Graph for Pumps"},
      {"IDS_8", "Percentage Time per percentage Flow Graph for Fans"},
      {"IDS_9", "Percentage Time per percentage Flow Graph for Pumps"},
      {"IDS_10", "Percentage Flow (%)"},
      {"IDS_11", "Operating cost "},
      {"IDS_12", "Annual Hours "},
      {"IDS_13", "Annual Hours"},
      {"IDS_14", "Percentage Time (%) "},
      {"IDS_15", "Percentage Time (%)"},
      {"IDS_16", "3D View "},
      {"IDS_17", "Duty Cycle"},
      {"IDS_18", "%Flow versus Cost Estimation Graph"},
      {"IDS_19", "%Flow versus Annual Hours Graph"},
      {"IDS_20", "%Flow versus %Time Graph"},
      {"IDS_21", "Select Energy Estimation Graph"},
      {"IDS_22", "Pattern"},
      {"IDS_23", "Check here to use fill pattern for use with B/W printer"},
      {"IDS_24", "3&D:"},
      {"IDS_25", "Switch between 2D and 3D view"},
      {"IDS_26", "Change 3D Perspective"},
      {"IDS_27", "3D View (%):"},
      {"IDS_28", "Rotate Graph"},
      {"IDS_29", "R&otation:"},
      {"IDS_30", "Graph &Type"},
      {"IDS_31", "Select graph (Area, Bar, etc..)"},
      {"IDS_32", "&Reset"},
      {"IDS_33", "Reset graph position"},
      {"IDS_34", "&Print Graph"},
  };
  return table;
}

}  // namespace fvx
