#pragma once
// Every stored setting read or written by name, declared once: the sub-key below the settings
// key, the value name, the type and the default. The names are those the settings file has
// always used; other versions of the program read the same file, so none may change. The curve
// elements and the CO2 factors are built from their own table (StoredSettings.h).
#include <array>

#include "core/settings/StoredSettings.h"

namespace fvx {

template <typename T>
struct SettingValue {
  const char* key;
  const char* name;
  T defaultValue;
};
using BoolSetting = SettingValue<bool>;
using IntSetting = SettingValue<int>;
using TextSetting = SettingValue<const char*>;

namespace setting {

inline constexpr const char* ProgramRunKey = "PRG";
inline constexpr const char* HistoryKey = "FHIS";

inline constexpr BoolSetting FirstRun{ProgramRunKey, "RS", true};
inline constexpr TextSetting ProgramPath{ProgramRunKey, "PROGRAMPATH", ""};
inline constexpr TextSetting ProgramVersion{ProgramRunKey, "PROGRAMVERSION", ""};

inline constexpr std::array<TextSetting, 4> RecentFiles{
    {{HistoryKey, "H1", ""}, {HistoryKey, "H2", ""}, {HistoryKey, "H3", ""}, {HistoryKey, "H4", ""}}};
inline constexpr TextSetting FileDialogFolder{HistoryKey, "FOLDER", ""};

// The seven report and program options of the setup dialog.
inline constexpr BoolSetting ShowCustomerInfo{ProgramKey, "L1", true};
inline constexpr BoolSetting ShowReportTitle{ProgramKey, "L2", true};
inline constexpr BoolSetting UseCustomLogo{ProgramKey, "L3", false};
inline constexpr BoolSetting RoundPrices{ProgramKey, "L4", false};
inline constexpr BoolSetting QuoteFollowUp{ProgramKey, "L5", false};
inline constexpr BoolSetting WelcomeMessage{ProgramKey, "L6", true};
inline constexpr BoolSetting LetterheadPaper{ProgramKey, "L7", false};

// Units and money; the first start reads them with the defaults of the user's locale instead.
inline constexpr BoolSetting PowerUnitsKW{ProgramKey, "PS", false};
inline constexpr IntSetting CurrencyMode{ProgramKey, "CS", 1};
inline constexpr TextSetting CustomCurrency{ProgramKey, "CC", "-"};

inline constexpr BoolSetting DamperSelected{EffKey, "DAMPER", true};
inline constexpr BoolSetting InletVaneSelected{EffKey, "INLETVANE", true};
inline constexpr BoolSetting ValveSelected{EffKey, "VALVE", true};
inline constexpr BoolSetting Custom1Selected{EffKey, "CUSTOM1", false};
inline constexpr BoolSetting Custom2Selected{EffKey, "CUSTOM2", false};
// Read with the custom controls' titles in the user's language as the default.
inline constexpr TextSetting CustomTitle1{EffKey, "CUSTOM1TITLE", ""};
inline constexpr TextSetting CustomTitle2{EffKey, "CUSTOM2TITLE", ""};

inline constexpr TextSetting LogoFileName{CustomReportKey, "LOGOFN", ""};
inline constexpr TextSetting ClosingLine1{CustomReportKey, "CL1", ""};
inline constexpr TextSetting ClosingLine2{CustomReportKey, "CL2", ""};

inline constexpr TextSetting PreparedBy{UserKey, "PREP", ""};
inline constexpr TextSetting CompanyInfo{UserKey, "CPINFO", ""};

inline constexpr IntSetting CarbonFootprintMode{CarbonKey, "CFP", 0};
inline constexpr IntSetting CarbonFootprintWeight{CarbonKey, "CFPW", 0};
inline constexpr TextSetting CarbonFootprintTitle{CarbonKey, "CFPDES", ""};

// Every declaration above by type, for the checks that no two share a name.
inline constexpr std::array AllBools{&FirstRun,        &ShowCustomerInfo, &ShowReportTitle,   &UseCustomLogo,
                                     &RoundPrices,     &QuoteFollowUp,    &WelcomeMessage,    &LetterheadPaper,
                                     &PowerUnitsKW,    &DamperSelected,   &InletVaneSelected, &ValveSelected,
                                     &Custom1Selected, &Custom2Selected};
inline constexpr std::array AllIntegers{&CurrencyMode, &CarbonFootprintMode, &CarbonFootprintWeight};
inline constexpr std::array AllTexts{&ProgramPath,    &ProgramVersion, &RecentFiles[0],   &RecentFiles[1],
                                     &RecentFiles[2], &RecentFiles[3], &FileDialogFolder, &CustomCurrency,
                                     &CustomTitle1,   &CustomTitle2,   &LogoFileName,     &ClosingLine1,
                                     &ClosingLine2,   &PreparedBy,     &CompanyInfo,      &CarbonFootprintTitle};

}  // namespace setting
}  // namespace fvx
