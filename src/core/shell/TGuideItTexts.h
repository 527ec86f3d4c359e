#pragma once
// The step guide's string table and its keys.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TGuideItTexts();

namespace guide_text {
inline constexpr const char* Caption = "IDS_0";
inline constexpr const char* Heading = "IDS_1";
// The six step lines.
inline constexpr const char* Steps[] = {"IDS_2", "IDS_3", "IDS_4", "IDS_5", "IDS_6", "IDS_7"};
inline constexpr const char* StepHint = "IDS_8";
inline constexpr const char* Legend = "IDS_9";
inline constexpr const char* Sample = "IDS_10";
inline constexpr const char* GoBack = "IDS_11";
inline constexpr const char* GoBackHint = "IDS_12";
inline constexpr const char* Continue = "IDS_13";
inline constexpr const char* ContinueHint = "IDS_14";
}  // namespace guide_text

}  // namespace fvx
