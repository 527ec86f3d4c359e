#pragma once
// The shared message table of the window TTranslationForm: the project file's messages and the
// currency texts a loaded file sets, and the texts of mail sending.
#include "core/forms/TextTable.h"

namespace fvx {

namespace translation_texts {
inline constexpr const char* kEstimationSaved = "IDS_0";
inline constexpr const char* kApplicationMissing = "IDS_1";
inline constexpr const char* kPowerMissing = "IDS_2";
inline constexpr const char* kCurrencyMissing = "IDS_3";
inline constexpr const char* kErrorInLine = "IDS_4";
inline constexpr const char* kErrorInLineEnd = "IDS_5";
inline constexpr const char* kLineOutOfRange = "IDS_6";
inline constexpr const char* kParameter = "IDS_7";
inline constexpr const char* kParameterOutOfRange = "IDS_8";
inline constexpr const char* kParameterNoMatch = "IDS_9";
// Mail sending: the message boxes, then the Simple MAPI result texts by code (code 7 has none of its own).
inline constexpr const char* kMailNotAvailable = "IDS_16";
inline constexpr const char* kMailErrorStart = "IDS_17";
inline constexpr const char* kMailErrorEnd = "IDS_18";
inline constexpr const char* kMapiUnknown = "IDS_19";
inline constexpr const char* kMapiResults[] = {
    "IDS_20", "IDS_21", "IDS_22", "IDS_23", "IDS_24", "IDS_25", "IDS_26", kMapiUnknown, "IDS_28",
    "IDS_29", "IDS_30", "IDS_31", "IDS_32", "IDS_33", "IDS_34", "IDS_35", "IDS_36",     "IDS_37",
    "IDS_38", "IDS_39", "IDS_40", "IDS_41", "IDS_42", "IDS_43", "IDS_44", "IDS_45",     "IDS_46",
};
}  // namespace translation_texts

const TextTable& TTranslationFormTexts();

}  // namespace fvx
