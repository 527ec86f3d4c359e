#pragma once
// The welcome screen's string table and its keys.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TWelcTexts();

namespace welc_text {
inline constexpr const char* Caption = "IDS_0";
inline constexpr const char* Heading = "IDS_1";
inline constexpr const char* Intro1 = "IDS_2";
inline constexpr const char* Intro2 = "IDS_3";
inline constexpr const char* Intro3 = "IDS_4";
inline constexpr const char* Continue = "IDS_5";
inline constexpr const char* ContinueHint = "IDS_6";
inline constexpr const char* NewProject = "IDS_7";
inline constexpr const char* NewProjectText = "IDS_8";
inline constexpr const char* NewProjectHint = "IDS_9";
inline constexpr const char* OpenProject = "IDS_10";
inline constexpr const char* OpenProjectText = "IDS_11";
inline constexpr const char* OpenProjectHint = "IDS_12";
inline constexpr const char* ProgramSetup = "IDS_13";
inline constexpr const char* ProgramSetupText = "IDS_14";
inline constexpr const char* ProgramSetupHint = "IDS_15";
inline constexpr const char* ShowWelcome = "IDS_16";
inline constexpr const char* ShowWelcomeHint = "IDS_17";
inline constexpr const char* Close = "IDS_18";
inline constexpr const char* CloseHint = "IDS_19";
}  // namespace welc_text

}  // namespace fvx
