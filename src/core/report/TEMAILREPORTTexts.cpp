#include "core/report/TEMAILREPORTTexts.h"

namespace fvx {

const TextTable& TEMAILREPORTTexts() {
  static const TextTable table{
      {"IDS_0", "Preparing Attachement..."},
      {"IDS_1", "An error occurred during export of the report !"},
      {"IDS_2", "An error occurred exporting the active estimation!"},
      {"IDS_3", "Opening email program..."},
      {"IDS_4", "Ok"},
      // Captions of the window design.
      {"IDS_5", "E-Mail Report"},
      {"IDS_6", "To:"},
      {"IDS_7", "Subject:"},
      {"IDS_8", "Message:"},
      {"IDS_9", "Status:"},
      {"IDS_10", "Create &E-Mail"},
      {"IDS_11", "&Go back"},
      {"IDS_12", "Select Report File  Attachment:"},
      {"IDS_13", "PDF Format"},
  };
  return table;
}

}  // namespace fvx
