#pragma once
// The application selection's string table and its keys.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TAPPSEL2Texts();

namespace appsel2_text {
inline constexpr const char* Caption = "IDS_0";
inline constexpr const char* Prompt = "IDS_1";
inline constexpr const char* Fan = "IDS_2";
inline constexpr const char* FanHint = "IDS_3";
inline constexpr const char* Pump = "IDS_4";
inline constexpr const char* PumpHint = "IDS_5";
inline constexpr const char* Cancel = "IDS_6";
}  // namespace appsel2_text

}  // namespace fvx
