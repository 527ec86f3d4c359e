#pragma once
// Messages of the parameter table: errors in the built-in table, which end the process.
#include "core/forms/TextTable.h"

namespace fvx {

namespace parameter_texts {
inline constexpr const char* kMaximumExceeded = "IDS_0";
inline constexpr const char* kMinNotBelowMax = "IDS_1";
inline constexpr const char* kStepZero = "IDS_2";
inline constexpr const char* kStepBelowOne = "IDS_3";
inline constexpr const char* kDefaultOutOfRange = "IDS_4";
inline constexpr const char* kEditTypeInvalid = "IDS_5";
inline constexpr const char* kTagNotFound = "IDS_6";
inline constexpr const char* kListTagZero = "IDS_7";
inline constexpr const char* kTagZero = "IDS_8";
inline constexpr const char* kNotListType = "IDS_9";
inline constexpr const char* kNotListTypeTag = "IDS_10";
}  // namespace parameter_texts

const TextTable& ParameterTableTexts();

}  // namespace fvx
