#pragma once
// The save prompt's string table and its keys.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TSaveDialogMsgTexts();

namespace savedialog_text {
inline constexpr const char* Yes = "IDS_1";
inline constexpr const char* No = "IDS_2";
inline constexpr const char* Cancel = "IDS_3";
}  // namespace savedialog_text

}  // namespace fvx
