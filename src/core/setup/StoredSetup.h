#pragma once
// The setup's settings read from the store into the shared state. A stored curve or factor that
// is no number or lies outside its parameter's limits is replaced by its default, in the store
// too; a stored choice out of range is taken as the default one. The setup window loads through
// here, and so does a run that needs the settings in effect without any window (a plant summary).
#include <array>
#include <string>

#include "core/settings/SettingDeclarations.h"
#include "core/state/ProjectState.h"

namespace fvx {

class ParameterTable;
class System;
class TReg;

// The parameters the setup's curve, selection and factor fields are bound to.
namespace setup_parameter {
inline constexpr int kDrive = 20;       // the drive's efficiency at full flow
inline constexpr int kFirstCurve = 21;  // DE100; the five curves after the drive follow in order
inline constexpr int kCustom1 = 71;
inline constexpr int kCustom2 = 72;
inline constexpr std::array<int, 4> kFactors{74, 76, 77, 78};  // CarbonFactorIndex order
}  // namespace setup_parameter

// The state's carbon factors in CarbonFactorIndex order.
inline constexpr std::array<double ProjectState::*, 4> kStateCarbonFactors{
    &ProjectState::CarbonFactorCustom, &ProjectState::CarbonFactorCoal, &ProjectState::CarbonFactorGas,
    &ProjectState::CarbonFactorOil};

// The options the setup's seven check boxes show, with their stored names, in the boxes' order.
struct OptionSetting {
  const BoolSetting* setting;
  bool ProgramSettings::*flag;
};
inline constexpr std::array<OptionSetting, 7> kOptionSettings{{
    {&setting::ShowCustomerInfo, &ProgramSettings::ShowCustomerInfo},
    {&setting::ShowReportTitle, &ProgramSettings::ShowReportTitle},
    {&setting::UseCustomLogo, &ProgramSettings::UseCustomLogo},
    {&setting::RoundPrices, &ProgramSettings::RoundPrices},
    {&setting::QuoteFollowUp, &ProgramSettings::QuoteFollowUp},
    {&setting::WelcomeMessage, &ProgramSettings::WelcomeMessage},
    {&setting::LetterheadPaper, &ProgramSettings::LetterheadPaper},
}};

// The three method selections that are never shown: damper, inlet vane, valve.
using MethodSelections = std::array<bool, 3>;
inline constexpr std::array<const BoolSetting*, 3> kMethodSettings{
    &setting::DamperSelected, &setting::InletVaneSelected, &setting::ValveSelected};

// How much of a stored text the state keeps, and the decimals a factor is shown with.
inline constexpr std::size_t kClosingLineLength = 80;
inline constexpr std::size_t kCustomCurrencyLength = 5;
inline constexpr std::size_t kCurrencySymbolLength = 10;
inline constexpr int kFactorDecimals = 3;

// The parameter a curve value (CurveIndex order, 100 % first) is checked against; 0 for the
// drive's lower steps, which follow its value at full flow and have no parameter of their own.
int CurveParameter(int curve, int step);

// The stored texts the shared state holds shortened or not at all, as the setup window shows them.
struct StoredSetupTexts {
  std::string customCurrency;
  std::string closingLine1, closingLine2;
  std::string preparedBy, companyInfo;  // memos, each line followed by CR LF
};

// The stored number, or the default when it is missing; a stored text that is not a number, or
// one outside the limits of `parameter` (0: none), is replaced by the default text.
double ReadStoredNumber(TReg& store, const ParameterTable& table, const std::string& key, const std::string& name,
                        const std::string& defaultText, int parameter);
// The six curves and four carbon factors into the state.
void ReadStoredCurvesAndFactors(TReg& store, ProjectState& state, const ParameterTable& table);
// The method selections; the state takes the two custom ones.
MethodSelections ReadMethodSelections(TReg& store, ProjectState& state);
// What every load reads besides the curves, factors and selections. Only the start-up load takes
// the carbon source, its name and the weight unit: afterwards they are the open project's.
StoredSetupTexts ReadCommonSettings(TReg& store, ProjectState& state, const System& system, bool fromStart);

// The start-up load: everything above and the custom titles, every curve and factor at the
// precision the setup shows it and the currency symbol as the setup's OK makes it, so that the
// settings in effect are what the window shows; the table takes the setup's parameters.
struct StoredSetup {
  StoredSetupTexts texts;
  MethodSelections methods{};
};
StoredSetup LoadSettingsInEffect(TReg& store, ProjectState& state, ParameterTable& table, const System& system);

}  // namespace fvx
