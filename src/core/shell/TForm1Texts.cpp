#include "core/shell/TForm1Texts.h"

namespace fvx {

const TextTable& TForm1Texts() {
  static const TextTable table{
      {"IDS_0", "&File"},
      {"IDS_1", "&Energy Estimation"},
      {"IDS_2", "&Tools"},
      {"IDS_3", "&Help"},
      {"IDS_4", "&New Project"},
      {"IDS_5", "Open Project"},
      {"IDS_6", "Save Project"},
      {"IDS_7", "Save &As..."},
      {"IDS_8", "Close Project"},
      {"IDS_9", "Program Setup"},
      {"IDS_10", "Active Project"},
      {"IDS_11", "Report 1"},
      {"IDS_12", "Report 2"},
      {"IDS_13", "Report 3"},
      {"IDS_14", "Report 4"},
      {"IDS_15", "E&xit"},
      {"IDS_16", "Fan Application"},
      {"IDS_17", "Pump Application"},
      {"IDS_18", "Calculator"},
      {"IDS_19", "Formulas (English Units)"},
      {"IDS_20", "Formulas (Metric Units)"},
      {"IDS_21", "Help Contents"},
      {"IDS_22", "Visit us on the web"},
      {"IDS_23", "About"},
      {"IDS_24", "Active"},
      {"IDS_25", "Not Active"},
      {"IDS_26", "Project Name: "},
      {"IDS_27", "<No Name>"},
      {"IDS_28", "Save active project?"},
      {"IDS_29",
       "A projecy is already active. To start a new project click on the \"New Project\" button "
       "otherwise click on \"Active Project\"."},
      {"IDS_30", " Files"},
      {"IDS_31", "Open "},
      {"IDS_32", " File"},
      {"IDS_33", "Save "},
      {"IDS_34", "BFVQ_Project"},
      {"IDS_35", "File does not exist!"},
      {"IDS_36",
       "There is currently no active project. Start a new project by clicking on the "
       "\"New Project\" button."},
      {"IDS_37",
       "The Extension specified does not match the program's file extension, the program will "
       "automatically update the specified extension to the correct extension."},
      {"IDS_38", " already exists!"},
      {"IDS_39", "Do you want to replace it"},
      {"IDS_40", "Click here to visit our website"},
      {"IDS_41", "Ferravix"},
      {"IDS_42", "Menubar"},
      {"IDS_43",
       "No calculator program was found. Install one of gnome-calculator, kcalc, galculator, "
       "mate-calc or xcalc."},
      {"IDS_44", "The web page could not be opened: "},
      {"IDS_45",
       "The active project is a cooling tower application. Ferravix estimates fan and pump "
       "applications only, so there is no estimation to show for it."},
      {"IDS_46", "Project saved to "},
      {"IDS_47", "Report exported to "},
  };
  return table;
}

}  // namespace fvx
