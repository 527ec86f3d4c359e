/*
 * Holds the pieces the filling joins into figures and sentences, in a table built on first use;
 * their outer blanks matter, as in " Hours", which directly follows a number.
 */
#include "core/report/EnergyReportTexts.h"

namespace fvx {

const TextTable& EnergyReportTexts() {
  static const TextTable table{
      {"IDS_0", "Fan Application"},
      {"IDS_1", "Pump Application"},
      {"IDS_2", " Hours"},
      {"IDS_3", " Hrs"},
      {"IDS_4", " %"},
      {"IDS_5", "Tel: "},
      {"IDS_6", "Fax: "},
      {"IDS_7", " / "},
      {"IDS_8", "Carbon Dioxide (CO2) savings estimation based on electricity produced from"},
      {"IDS_9", " at "},
      {"IDS_10", " of CO2/kWh"},
      {"IDS_11", " :"},
  };
  return table;
}

}  // namespace fvx
