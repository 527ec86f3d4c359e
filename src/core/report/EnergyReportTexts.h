#pragma once
// The texts the report writes while it is filled.
#include "core/forms/TextTable.h"

namespace fvx {

const TextTable& EnergyReportTexts();

namespace energy_report_text {
// The application, the hours and the percentages.
inline constexpr const char* FanApplication = "IDS_0";
inline constexpr const char* PumpApplication = "IDS_1";
inline constexpr const char* Hours = "IDS_2";
inline constexpr const char* Hrs = "IDS_3";
inline constexpr const char* Percent = "IDS_4";
// The customer's telephone and fax line.
inline constexpr const char* Telephone = "IDS_5";
inline constexpr const char* Fax = "IDS_6";
inline constexpr const char* PhoneSeparator = "IDS_7";
// The sentence naming the carbon source and its factor.
inline constexpr const char* CarbonSentence = "IDS_8";
inline constexpr const char* CarbonAt = "IDS_9";
inline constexpr const char* CarbonPerKwh = "IDS_10";
// After a caption copied from the wizard.
inline constexpr const char* CaptionColon = "IDS_11";
}  // namespace energy_report_text

}  // namespace fvx
