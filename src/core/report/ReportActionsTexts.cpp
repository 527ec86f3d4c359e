/*
 * Holds the report step's texts in one table, looked up by key. The callers pass the constants
 * from the header, so a key changed here has to change there as well.
 */
#include "core/report/ReportActionsTexts.h"

namespace fvx {

const TextTable& ReportActionsTexts() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // between calls. The language guarantees a single initialisation even when several threads call
  // at once.
  static const TextTable table{
      {"IDS_0", "View Energy Estimation Report"},
      {"IDS_1", "This option will show a preview of the final Energy Estimation Report."},
      {"IDS_2", "Print Energy Estimation Report"},
      {"IDS_3", "This option will directly print the Energy Estimation Report to one of the installed printers."},
      {"IDS_4", "Export Energy Estimation Report"},
      {"IDS_5", "This option will export the final Energy Estimation Report to the selected format."},
      {"IDS_6", "E-mail Energy Estimation Report"},
      {"IDS_7", "This option will e-mail the Energy Estimation Report as an attachment (PDF)."},
      {"IDS_8", "Export Format:"},
      {"IDS_9", "Select export format"},
      {"IDS_10", "Include Carbon Footprint"},
      {"IDS_11", "An error occurred building the graph estimation report !"},
      {"IDS_12", "An error occurred building the graph estimation report!"},
      {"IDS_13", "An error occurred during export of the report !"},
      {"IDS_14", "Final Report"},
  };
  return table;
}

}  // namespace fvx
