/*
 * Holds the e-mail dialog's texts, which TEMAILREPORT looks up through the keys in
 * emailreport_text, for the captions set at construction as well as for the status line and
 * messages shown while a mail is made.
 */
#include "core/report/TEMAILREPORTTexts.h"

namespace fvx {

const TextTable& TEMAILREPORTTexts() {
  // Initialised once, at the first call, and shared by reference from then on.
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
      // Without a mail program.
      {"IDS_14", "No mail program is set up on this computer, so the report cannot be handed to one."},
      {"IDS_15", "Do you want to save the report as a PDF file, to attach it to a message yourself?"},
  };
  return table;
}

}  // namespace fvx
