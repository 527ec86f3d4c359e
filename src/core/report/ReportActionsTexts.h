#pragma once
// The texts of the wizard's Report step: its four actions, the export list and its messages.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& ReportActionsTexts();

namespace report_actions_text {
// The four actions, each a link and a line saying what it does.
inline constexpr const char* PreviewAction = "IDS_0";
inline constexpr const char* PreviewText = "IDS_1";
inline constexpr const char* PrintAction = "IDS_2";
inline constexpr const char* PrintText = "IDS_3";
inline constexpr const char* ExportAction = "IDS_4";
inline constexpr const char* ExportText = "IDS_5";
inline constexpr const char* MailAction = "IDS_6";
inline constexpr const char* MailText = "IDS_7";
inline constexpr const char* ExportFormatLabel = "IDS_8";
inline constexpr const char* ExportFormatHint = "IDS_9";
// The pictures or the export failed; the e-mail action has its own wording for the third picture.
inline constexpr const char* PicturesFailed = "IDS_11";
inline constexpr const char* MailPictureFailed = "IDS_12";
inline constexpr const char* ExportFailed = "IDS_13";
inline constexpr const char* Heading = "IDS_14";
}  // namespace report_actions_text

}  // namespace fvx
