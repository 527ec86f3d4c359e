#pragma once
// The calculation overview's string table (English column shown).
#include "core/forms/TextTable.h"

namespace fvx {

namespace calcrep_ids {
inline const std::string Caption = "IDS_0";
inline const std::string Air = "IDS_1";
inline const std::string Liquid = "IDS_2";
inline const std::string Shaft = "IDS_3";
inline const std::string Flow = "IDS_4";
inline const std::string AnnualOperatingTime = "IDS_5";
inline const std::string Percent = "IDS_6";
inline const std::string HoursPerYear = "IDS_7";
inline const std::string Operational = "IDS_8";
inline const std::string Multiplier = "IDS_9";
inline const std::string CostPerHour = "IDS_10";
inline const std::string OperatingCost = "IDS_11";
inline const std::string Total = "IDS_12";
inline const std::string HelpCaption = "IDS_13";
inline const std::string HelpHint = "IDS_14";
inline const std::string CloseCaption = "IDS_15";
inline const std::string CloseHint = "IDS_16";
inline const std::string ShaftDesign = "IDS_17";
// The drive's operating point at each step, shown when a pump (fan) curve is given.
inline const std::string Speed = "IDS_18";
inline const std::string SpeedUnit = "IDS_19";
inline const std::string PumpEfficiency = "IDS_20";
inline const std::string PumpEfficiencyUnit = "IDS_21";
}  // namespace calcrep_ids

const TextTable& TCALCREPTexts();

}  // namespace fvx
