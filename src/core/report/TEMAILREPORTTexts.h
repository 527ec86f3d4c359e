#pragma once
// The texts of the e-mail dialog.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TEMAILREPORTTexts();

namespace emailreport_text {
// The status line and the messages while a mail is made.
inline constexpr const char* PreparingAttachment = "IDS_0";
inline constexpr const char* ExportFailed = "IDS_1";
inline constexpr const char* NoTempFolder = "IDS_2";
inline constexpr const char* OpeningMailProgram = "IDS_3";
inline constexpr const char* StatusOk = "IDS_4";
// Captions of the window design.
inline constexpr const char* Caption = "IDS_5";
inline constexpr const char* ToLabel = "IDS_6";
inline constexpr const char* SubjectLabel = "IDS_7";
inline constexpr const char* MessageLabel = "IDS_8";
inline constexpr const char* StatusLabel = "IDS_9";
inline constexpr const char* CreateMail = "IDS_10";
inline constexpr const char* GoBack = "IDS_11";
inline constexpr const char* AttachmentLabel = "IDS_12";
inline constexpr const char* PdfFormat = "IDS_13";
// Without a mail program.
inline constexpr const char* NoMailProgram = "IDS_14";
inline constexpr const char* OfferToSave = "IDS_15";
}  // namespace emailreport_text

}  // namespace fvx
