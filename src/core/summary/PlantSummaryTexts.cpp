/*
 * Holds the texts of the plant summary window, each under a string key, in one table that callers
 * share by reference.
 */
#include "core/summary/PlantSummaryTexts.h"

namespace fvx {

// The table is built on the first call and kept until the program ends, so the reference may be
// held. The language lets one thread build it while others calling at the same time wait. A text's
// key has to equal the summary_text constant meant for it.
const TextTable& PlantSummaryTexts() {
  static const TextTable table{
      {"IDS_0", "Plant Summary..."},
      {"IDS_1", "Plant Summary"},
      {"IDS_2", "Choose Folder..."},
      {"IDS_3", "Choose Files..."},
      {"IDS_4", "Export CSV"},
      {"IDS_5", "Save as PDF"},
      {"IDS_6", "Print"},
      {"IDS_7", "Close"},
      {"IDS_8", "Cancel"},
      {"IDS_9", "Searching for project files..."},
      {"IDS_10", "projects estimated"},
      {"IDS_11", "Cancelled: the summary holds the projects estimated before."},
      {"IDS_12", "The file could not be saved: "},
      {"IDS_13", "CSV files (*.csv)"},
      {"IDS_14", "PDF files (*.pdf)"},
      {"IDS_15", "Project files (*.BFV *.bfv)"},
      {"IDS_16", "not estimated"},
      {"IDS_17", "Status:"},
      {"IDS_18", "Largest payback (years):"},
      {"IDS_19", "Smallest saving:"},
      {"IDS_20", "Site:"},
      {"IDS_21", "Projects"},
      {"IDS_22", "Portfolio"},
      {"IDS_23", "Every project in one list too"},
      {"IDS_24", "Saving the PDF..."},
      {"IDS_25", "Printing..."},
      {"IDS_26", "The summary was not printed."},
      {"IDS_27", "No estimated project pays back: there is no portfolio to draw."},
  };
  return table;
}

}  // namespace fvx
