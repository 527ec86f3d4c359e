#pragma once
// The string table of the company logo window, and the keys its model and view look texts up by.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TCLGTexts();

namespace tclg_text {
inline constexpr const char* Caption = "IDS_0";
inline constexpr const char* DesignCaption = "IDS_1";
inline constexpr const char* Ok = "IDS_2";
inline constexpr const char* OkHint = "IDS_3";
inline constexpr const char* SelectFile = "IDS_4";
inline constexpr const char* SelectFileHint = "IDS_5";
inline constexpr const char* Cancel = "IDS_6";
inline constexpr const char* CancelHint = "IDS_7";
inline constexpr const char* PictureFilter = "IDS_8";
inline constexpr const char* InvalidGraphic = "IDS_9";
}  // namespace tclg_text

}  // namespace fvx
