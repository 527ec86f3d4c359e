/*
 * Gives each preview text a named key, so that callers need not write the raw key strings.
 */
#pragma once
// The texts of the report preview window.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& ReportPreviewTexts();

namespace preview_text {
// Each value must equal a key in the table that ReportPreviewTexts returns, so renumbering has to
// change both sides together.
inline constexpr const char* Caption = "IDS_0";
inline constexpr const char* Print = "IDS_1";
inline constexpr const char* PageSetup = "IDS_2";
inline constexpr const char* WholePage = "IDS_3";
inline constexpr const char* PageWidth = "IDS_4";
inline constexpr const char* Zoom = "IDS_5";
inline constexpr const char* FirstPage = "IDS_6";
inline constexpr const char* PreviousPage = "IDS_7";
inline constexpr const char* NextPage = "IDS_8";
inline constexpr const char* LastPage = "IDS_9";
// "Page %1 of %2".
inline constexpr const char* PageOf = "IDS_10";
inline constexpr const char* Close = "IDS_11";
}  // namespace preview_text

}  // namespace fvx
