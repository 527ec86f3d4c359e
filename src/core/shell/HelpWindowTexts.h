#pragma once
// The help window's string table and its keys, and the message for a window this build lacks.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& HelpWindowTexts();

namespace help_text {
inline constexpr const char* Contents = "IDS_0";
inline constexpr const char* Back = "IDS_1";
inline constexpr const char* Forward = "IDS_2";
inline constexpr const char* Close = "IDS_3";
inline constexpr const char* WindowMissing = "IDS_4";
}  // namespace help_text

}  // namespace fvx
