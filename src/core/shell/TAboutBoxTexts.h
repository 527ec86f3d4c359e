#pragma once
// The about box's string table and its keys.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TAboutBoxTexts();

namespace about_text {
inline constexpr const char* CaptionPrefix = "IDS_0";
inline constexpr const char* VersionPrefix = "IDS_1";
inline constexpr const char* Close = "IDS_2";
inline constexpr const char* ErrorPrefix = "IDS_3";
inline constexpr const char* ErrorSuffix = "IDS_4";
inline constexpr const char* Tagline = "IDS_5";
}  // namespace about_text

}  // namespace fvx
