#pragma once
// Names and default texts of the stored settings: the six efficiency curves and the four CO2
// factors. The defaults are texts because the settings loader writes them back as they stand.
#include <array>
#include <string>

namespace fvx {

// Sub-keys below the settings key.
inline constexpr const char* EffKey = "EFF";
inline constexpr const char* ProgramKey = "PROGRAM";
inline constexpr const char* CarbonKey = "CARBONFP";
inline constexpr const char* CustomReportKey = "CUSTOMREP";
inline constexpr const char* UserKey = "USER";

// The stored value of one curve element: prefix and flow percent, "VFDE100", "DE90", "C2E10".
// `step` 0 is 100 % flow, 9 is 10 %.
const std::string& CurveValueName(int curve, int step);
const char* CurveDefaultText(int curve, int step);

// The four CO2 factors in the order user defined, coal, natural gas, oil.
enum CarbonFactorIndex { FactorCustom = 0, FactorCoal = 1, FactorGas = 2, FactorOil = 3 };
struct CarbonFactorSetting {
  const char* name;  // under CARBONFP
  const char* defaultText;
};
const std::array<CarbonFactorSetting, 4>& CarbonFactorSettings();

}  // namespace fvx
