/*
 * Serves the preview window's texts from one table built on first use; "&" marks an access key, %1
 * and %2 are placeholders.
 */
#include "core/report/ReportPreviewTexts.h"

namespace fvx {

const TextTable& ReportPreviewTexts() {
  static const TextTable table{
      {"IDS_0", "Preview"},    {"IDS_1", "&Print"},    {"IDS_2", "Page &Setup"},    {"IDS_3", "Whole Page"},
      {"IDS_4", "Page Width"}, {"IDS_5", "Zoom"},      {"IDS_6", "First Page"},     {"IDS_7", "Previous Page"},
      {"IDS_8", "Next Page"},  {"IDS_9", "Last Page"}, {"IDS_10", "Page %1 of %2"}, {"IDS_11", "&Close"},
  };
  return table;
}

}  // namespace fvx
