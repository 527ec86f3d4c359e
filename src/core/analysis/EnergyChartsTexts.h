#pragma once
// The texts of the wizard's graph step and duty-cycle chart: legend names, chart titles and axis
// captions for fan and pump, and the captions and hints of the step's controls.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& EnergyChartsTexts();

namespace energy_charts_text {
// Legend names.
inline constexpr const char* LegendInverter = "IDS_0";
inline constexpr const char* LegendOutletDamper = "IDS_1";
inline constexpr const char* LegendInletVane = "IDS_2";
inline constexpr const char* LegendThrottlingValve = "IDS_3";
// Chart titles and axis captions.
inline constexpr const char* CostTitleFan = "IDS_4";
inline constexpr const char* CostTitlePump = "IDS_5";
inline constexpr const char* HoursTitleFan = "IDS_6";
inline constexpr const char* HoursTitlePump = "IDS_7";
inline constexpr const char* TimeTitleFan = "IDS_8";
inline constexpr const char* TimeTitlePump = "IDS_9";
inline constexpr const char* FlowAxis = "IDS_10";
inline constexpr const char* CostAxis = "IDS_11";
inline constexpr const char* HoursAxis = "IDS_12";
inline constexpr const char* HoursPointAxis = "IDS_13";
inline constexpr const char* TimeAxis = "IDS_14";
inline constexpr const char* TimePointAxis = "IDS_15";
inline constexpr const char* DepthPrefix = "IDS_16";
inline constexpr const char* DutyCycle = "IDS_17";
// The graph list and the captions and hints of the step's controls.
inline constexpr const char* CostGraph = "IDS_18";
inline constexpr const char* HoursGraph = "IDS_19";
inline constexpr const char* TimeGraph = "IDS_20";
inline constexpr const char* GraphHint = "IDS_21";
inline constexpr const char* Pattern = "IDS_22";
inline constexpr const char* PatternHint = "IDS_23";
inline constexpr const char* View3D = "IDS_24";
inline constexpr const char* View3DHint = "IDS_25";
inline constexpr const char* DepthHint = "IDS_26";
inline constexpr const char* DepthLabel = "IDS_27";
inline constexpr const char* RotationHint = "IDS_28";
inline constexpr const char* RotationLabel = "IDS_29";
inline constexpr const char* GraphType = "IDS_30";
inline constexpr const char* GraphTypeHint = "IDS_31";
inline constexpr const char* Reset = "IDS_32";
inline constexpr const char* ResetHint = "IDS_33";
inline constexpr const char* PrintGraph = "IDS_34";
}  // namespace energy_charts_text

}  // namespace fvx
