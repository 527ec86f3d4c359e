#pragma once
// The texts of the graph type picker.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& TGRSELTexts();

namespace grsel_text {
inline constexpr const char* Caption = "IDS_0";
inline constexpr const char* Prompt = "IDS_1";
inline constexpr const char* Close = "IDS_2";
// The hints of the six pictures.
inline constexpr const char* AreaGraph = "IDS_3";
inline constexpr const char* LineGraph = "IDS_4";
inline constexpr const char* HorizontalGraph = "IDS_5";
inline constexpr const char* PointGraph = "IDS_6";
inline constexpr const char* BarGraph = "IDS_7";
inline constexpr const char* FastLineGraph = "IDS_8";
}  // namespace grsel_text

}  // namespace fvx
