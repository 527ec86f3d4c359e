/*
 * Holds the message texts under the keys that the constants of translation_texts name. Some
 * entries are pieces of a sentence, put around a value: IDS_4 and IDS_5 enclose a line number,
 * IDS_17 and IDS_18 a mail result. Their blanks and brackets therefore belong to the text and must
 * stay.
 */
#include "core/text/TTranslationFormTexts.h"

namespace fvx {

const TextTable& TTranslationFormTexts() {
  // Built on the first call and shared by later ones, so the returned reference stays good until
  // the program's statics are destroyed. Mail result code n has the key IDS_(20 + n): code 2 gives
  // IDS_22, code 26 gives IDS_46. Code 7 is the exception and uses IDS_19, which is why IDS_27 is
  // skipped; renumbering entries would break kMapiResults.
  static const TextTable table{
      {"IDS_0", "Estimation Saved!"},
      {"IDS_1", "Application Information is Missing! Unable to load this file."},
      {"IDS_2", "Power Mode Information is Missing! Unable to load this file."},
      {"IDS_3", "Currency Mode Information is Missing! Unable to load this file."},
      {"IDS_4", "Error in line : "},
      {"IDS_5", " !"},
      {"IDS_6", "Line/Parameter # out of range !"},
      {"IDS_7", "Parameter "},
      {"IDS_8", " out of range !"},
      {"IDS_9", " does not match !"},
      {"IDS_10", "€"},
      {"IDS_11", "$"},
      {"IDS_12", "£"},
      {"IDS_13", "Cents"},
      {"IDS_14", "Pence"},
      {"IDS_15", "/100"},
      {"IDS_16", "E-mail is not available."},
      {"IDS_17", "Error detected while sending mail ["},
      {"IDS_18", "]"},
      {"IDS_19", "UNKNOWN"},
      {"IDS_20", "SUCCESS"},
      {"IDS_21", "USER_ABORT"},
      {"IDS_22", "EMAIL FAILURE"},
      {"IDS_23", "LOGON FAILURE"},
      {"IDS_24", "DISK FULL"},
      {"IDS_25", "INSUFFICIENT MEMORY"},
      {"IDS_26", "ACCESS DENIED"},
      {"IDS_28", "TOO MANY SESSIONS"},
      {"IDS_29", "TOO MANY FILES"},
      {"IDS_30", "TOO MANY RECIPIENTS"},
      {"IDS_31", "ATTACHMENT NOT FOUND"},
      {"IDS_32", "ATTACHMENT OPEN FAILURE"},
      {"IDS_33", "ATTACHMENT WRITE FAILURE"},
      {"IDS_34", "UNKNOWN RECIPIENT"},
      {"IDS_35", "NO MESSAGES / BAD RECIPIENT"},
      {"IDS_36", "NO MESSAGES / BAD RECIPIENT"},
      {"IDS_37", "INVALID MESSAGE"},
      {"IDS_38", "MESSAGE TOO BIG"},
      {"IDS_39", "INVALID SESSION"},
      {"IDS_40", "MAIL TYPE NOT SUPPORTED"},
      {"IDS_41", "AMBIGUOUS RECIPIENT"},
      {"IDS_42", "MESSAGE IN USE"},
      {"IDS_43", "NETWORK FAILURE"},
      {"IDS_44", "INVALID EDIT FIELDS"},
      {"IDS_45", "INVALID RECIPIENTS"},
      {"IDS_46", "NO SUPPORTED"},
  };
  return table;
}

}  // namespace fvx
