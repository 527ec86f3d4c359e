/*
 * Holds the logo window's texts in one table, built on the first call and shared by later ones.
 */
#include "core/setup/TCLGTexts.h"

namespace fvx {

const TextTable& TCLGTexts() {
  // In IDS_8 a bar separates descriptions from patterns and a semicolon the patterns of one entry;
  // the first entry joins all the extensions that the later ones offer singly.
  static const TextTable table{
      {"IDS_0", "Company Logo, Size 250 x 100 pixels"},
      {"IDS_1", "Company Logo"},
      {"IDS_2", "&Ok"},
      {"IDS_3", "Accept"},
      {"IDS_4", "&Select File"},
      {"IDS_5", "Select graphics file"},
      {"IDS_6", "&Cancel"},
      {"IDS_7", "Press here to cancel"},
      {"IDS_8",
       "All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
       "PNG graphics from DevExpress (*.png)|*.png|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|"
       "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
       "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf"},
      {"IDS_9", "Invalid graphic format, company logo not loaded !"},
  };
  return table;
}

}  // namespace fvx
