#include "core/setup/StoredSetup.h"

#include "core/format/NumberFormat.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterTable.h"
#include "core/platform/System.h"
#include "core/settings/StoredSetting.h"
#include "core/settings/StoredSettings.h"
#include "core/settings/TReg.h"
#include "core/setup/FirstStartUnits.h"
#include "core/setup/MemoText.h"
#include "core/setup/SetCurrencyMode.h"
#include "core/setup/TMULTIPTexts.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

namespace text = tmultip_text;

int InRangeOr(int value, int last, int fallback) { return value >= 0 && value <= last ? value : fallback; }

// A drive's efficiency at a lower flow, not stored yet, is taken as the one at full flow.
std::string CurveDefault(TReg& store, int curve, int step) {
  if (curve != CurveVFDE || step == 0) return CurveDefaultText(curve, step);
  return store.ReadString(EffKey, CurveValueName(CurveVFDE, 0), CurveDefaultText(CurveVFDE, 0));
}

// `defaultMode` stands for a currency not stored yet or stored out of range, which is stored over.
void ReadStoredCurrency(TReg& store, ProjectState& state, CurrencyMode defaultMode) {
  const int stored = Read(store, setting::CurrencyMode, static_cast<int>(defaultMode));
  const int mode = InRangeOr(stored, static_cast<int>(CurrencyMode::UserDefined), static_cast<int>(defaultMode));
  if (mode != stored) Write(store, setting::CurrencyMode, mode);
  SetCurrencyMode(state, static_cast<CurrencyMode>(mode), state.CustomCurrency.str());
}

// True when `text`, stored for `parameter` (0: none), reads back as a number within its limits.
bool ReadsBackSound(const ParameterTable& table, const std::string& text, int parameter, double& value) {
  const ParameterEntry* limits = table.Entry(parameter);
  return ReadPlainNumber(text, value) && (limits == nullptr || (value >= limits->minimum && value <= limits->maximum));
}

// The value as the setup's field shows it and its OK takes it back.
double AsShown(const ProjectState& state, int decimals, double value) {
  return ParseLocalSingle(state, FormatGrouped(state, decimals, value));
}

// The setup's parameters in the table, as its fields store them.
void MirrorInTable(const ProjectState& state, ParameterTable& table) {
  const auto put = [&table](int parameter, double value) {
    if (ParameterEntry* entry = table.Entry(parameter)) entry->value = static_cast<float>(value);
  };
  put(setup_parameter::kDrive, state.EfficiencyCurves[CurveVFDE][0]);
  for (int curve = CurveDE; curve <= CurveC2E; ++curve) {
    for (int step = 0; step < 10; ++step) put(CurveParameter(curve, step), state.EfficiencyCurves[curve][step]);
  }
  put(setup_parameter::kCustom1, state.Custom1Selected ? 1 : 0);
  put(setup_parameter::kCustom2, state.Custom2Selected ? 1 : 0);
  for (std::size_t i = 0; i < kStateCarbonFactors.size(); ++i) {
    put(setup_parameter::kFactors[i], state.*kStateCarbonFactors[i]);
  }
}

}  // namespace

int CurveParameter(int curve, int step) {
  if (curve == CurveVFDE) return step == 0 ? setup_parameter::kDrive : 0;
  return setup_parameter::kFirstCurve + 10 * (curve - CurveDE) + step;
}

// A value that is no number, or one outside its parameter's limits (a store edited by hand, or
// damaged), is replaced: the table and the calculation never take a value the setup itself
// would refuse.
double ReadStoredNumber(TReg& store, const ParameterTable& table, const std::string& key, const std::string& name,
                        const std::string& defaultText, int parameter) {
  double value = 0;
  if (ReadsBackSound(table, store.ReadString(key, name, defaultText), parameter, value)) return value;
  store.WriteString(key, name, defaultText);
  ReadPlainNumber(defaultText, value);
  return value;
}

void ReadStoredCurvesAndFactors(TReg& store, ProjectState& state, const ParameterTable& table) {
  for (int curve = CurveVFDE; curve <= CurveC2E; ++curve) {
    for (int step = 0; step < 10; ++step) {
      state.EfficiencyCurves[curve][step] =
          ReadStoredNumber(store, table, EffKey, CurveValueName(curve, step), CurveDefault(store, curve, step),
                           CurveParameter(curve, step));
    }
  }
  const auto& factors = CarbonFactorSettings();
  for (std::size_t i = 0; i < factors.size(); ++i) {
    state.*kStateCarbonFactors[i] = ReadStoredNumber(store, table, CarbonKey, factors[i].name, factors[i].defaultText,
                                                     setup_parameter::kFactors[i]);
  }
}

MethodSelections ReadMethodSelections(TReg& store, ProjectState& state) {
  MethodSelections methods{};
  for (std::size_t i = 0; i < methods.size(); ++i) methods[i] = Read(store, *kMethodSettings[i]);
  state.Custom1Selected = Read(store, setting::Custom1Selected);
  state.Custom2Selected = Read(store, setting::Custom2Selected);
  return methods;
}

StoredSetupTexts ReadCommonSettings(TReg& store, ProjectState& state, const System& system, bool fromStart) {
  StoredSetupTexts texts;
  state.LogoFileName = Read(store, setting::LogoFileName);
  texts.closingLine1 = Read(store, setting::ClosingLine1);
  texts.closingLine2 = Read(store, setting::ClosingLine2);
  state.ClosingLine1 = Utf8Prefix(texts.closingLine1, kClosingLineLength);
  state.ClosingLine2 = Utf8Prefix(texts.closingLine2, kClosingLineLength);
  for (const auto& option : kOptionSettings) state.*option.flag = Read(store, *option.setting);
  texts.preparedBy = MemoText(Read(store, setting::PreparedBy));
  texts.companyInfo = MemoText(Read(store, setting::CompanyInfo));
  // Nothing stored yet: the units and money of the user's locale.
  const FirstStartUnits firstStart = FirstStartUnitsFor(system.Locale());
  state.PowerUnitsKW = Read(store, setting::PowerUnitsKW, firstStart.powerUnitsKW);
  texts.customCurrency = Read(store, setting::CustomCurrency);
  state.CustomCurrency = Utf8Prefix(texts.customCurrency, kCustomCurrencyLength);
  ReadStoredCurrency(store, state, firstStart.currencyMode);
  if (fromStart) {
    state.CarbonFootprintMode = static_cast<CarbonSource>(InRangeOr(Read(store, setting::CarbonFootprintMode), 3, 0));
    state.CarbonFootprintWeight =
        static_cast<CarbonWeight>(InRangeOr(Read(store, setting::CarbonFootprintWeight), 1, 0));
    state.CarbonFootprintTitle = Read(store, setting::CarbonFootprintTitle);
  }
  return texts;
}

StoredSetup LoadSettingsInEffect(TReg& store, ProjectState& state, ParameterTable& table, const System& system) {
  StoredSetup setup;
  ReadStoredCurvesAndFactors(store, state, table);
  setup.methods = ReadMethodSelections(store, state);
  const TextTable& texts = TMULTIPTexts();
  state.CustomTitle1Text = Read(store, setting::CustomTitle1, texts.Text(text::CustomControl1));
  state.CustomTitle2Text = Read(store, setting::CustomTitle2, texts.Text(text::CustomControl2));
  setup.texts = ReadCommonSettings(store, state, system, true);
  for (auto& curve : state.EfficiencyCurves) {
    for (double& value : curve) value = AsShown(state, kCurveDecimals, value);
  }
  for (const auto factor : kStateCarbonFactors) state.*factor = AsShown(state, kFactorDecimals, state.*factor);
  // The OK takes the symbol from the whole custom text, the load from its stored short name.
  SetCurrencyMode(state, state.CurrencyMode, Utf8Prefix(setup.texts.customCurrency, kCurrencySymbolLength));
  MirrorInTable(state, table);
  return setup;
}

}  // namespace fvx
