#include "core/setup/TMULTIP.h"

#include <algorithm>
#include <cmath>

#include "core/format/NumberFormat.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterLimit.h"
#include "core/parameters/ParameterTable.h"
#include "core/physics/DriveEfficiencyCurve.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Help.h"
#include "core/platform/System.h"
#include "core/settings/StoredSetting.h"
#include "core/settings/StoredSettings.h"
#include "core/setup/FirstStartUnits.h"
#include "core/setup/MemoText.h"
#include "core/setup/SetCurrencyMode.h"
#include "core/setup/TMULTIPTexts.h"
#include "core/state/ProjectState.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

namespace text = tmultip_text;

using EditField = Edit TMULTIP::*;
constexpr std::array<std::array<EditField, 10>, 6> kCurveFields{{
    {&TMULTIP::VFDE100, &TMULTIP::VFDE90, &TMULTIP::VFDE80, &TMULTIP::VFDE70, &TMULTIP::VFDE60, &TMULTIP::VFDE50,
     &TMULTIP::VFDE40, &TMULTIP::VFDE30, &TMULTIP::VFDE20, &TMULTIP::VFDE10},
    {&TMULTIP::DE100, &TMULTIP::DE90, &TMULTIP::DE80, &TMULTIP::DE70, &TMULTIP::DE60, &TMULTIP::DE50, &TMULTIP::DE40,
     &TMULTIP::DE30, &TMULTIP::DE20, &TMULTIP::DE10},
    {&TMULTIP::IVE100, &TMULTIP::IVE90, &TMULTIP::IVE80, &TMULTIP::IVE70, &TMULTIP::IVE60, &TMULTIP::IVE50,
     &TMULTIP::IVE40, &TMULTIP::IVE30, &TMULTIP::IVE20, &TMULTIP::IVE10},
    {&TMULTIP::VAE100, &TMULTIP::VAE90, &TMULTIP::VAE80, &TMULTIP::VAE70, &TMULTIP::VAE60, &TMULTIP::VAE50,
     &TMULTIP::VAE40, &TMULTIP::VAE30, &TMULTIP::VAE20, &TMULTIP::VAE10},
    {&TMULTIP::C1E100, &TMULTIP::C1E90, &TMULTIP::C1E80, &TMULTIP::C1E70, &TMULTIP::C1E60, &TMULTIP::C1E50,
     &TMULTIP::C1E40, &TMULTIP::C1E30, &TMULTIP::C1E20, &TMULTIP::C1E10},
    {&TMULTIP::C2E100, &TMULTIP::C2E90, &TMULTIP::C2E80, &TMULTIP::C2E70, &TMULTIP::C2E60, &TMULTIP::C2E50,
     &TMULTIP::C2E40, &TMULTIP::C2E30, &TMULTIP::C2E20, &TMULTIP::C2E10},
}};

// The factor fields in CarbonFactorIndex order, and the state members they feed.
constexpr std::array<EditField, 4> kFactorFields{&TMULTIP::CFPLBS, &TMULTIP::CFPLBS1, &TMULTIP::CFPLBS2,
                                                 &TMULTIP::CFPLBS3};
constexpr std::array<double ProjectState::*, 4> kFactors{
    &ProjectState::CarbonFactorCustom, &ProjectState::CarbonFactorCoal, &ProjectState::CarbonFactorGas,
    &ProjectState::CarbonFactorOil};

// Parameter numbers of the mirrored settings.
constexpr int kDriveEntry = 20;
constexpr int kFirstCurveEntry = 21;  // DE100; the five curves after the drive follow in order
constexpr int kCustom1Entry = 71;
constexpr int kCustom2Entry = 72;
constexpr std::array<int, 4> kFactorEntries{74, 76, 77, 78};

// The seven option check boxes, their stored names, defaults and the settings they set.
struct OptionSetting {
  CheckBox TMULTIP::*box;
  const BoolSetting* setting;
  bool ProgramSettings::*flag;
};
constexpr std::array<OptionSetting, 7> kOptions{{
    {&TMULTIP::L1, &setting::ShowCustomerInfo, &ProgramSettings::ShowCustomerInfo},
    {&TMULTIP::L2, &setting::ShowReportTitle, &ProgramSettings::ShowReportTitle},
    {&TMULTIP::L3, &setting::UseCustomLogo, &ProgramSettings::UseCustomLogo},
    {&TMULTIP::L4, &setting::RoundPrices, &ProgramSettings::RoundPrices},
    {&TMULTIP::L5, &setting::QuoteFollowUp, &ProgramSettings::QuoteFollowUp},
    {&TMULTIP::L6, &setting::WelcomeMessage, &ProgramSettings::WelcomeMessage},
    {&TMULTIP::L7, &setting::LetterheadPaper, &ProgramSettings::LetterheadPaper},
}};

// The three method selections that are never shown, with their internal flags.
struct MethodSelection {
  CheckBox TMULTIP::*box;
  const BoolSetting* setting;
  bool TMULTIP::*flag;
};
constexpr std::array<MethodSelection, 3> kMethodSelections{{
    {&TMULTIP::DAMPERSELECT, &setting::DamperSelected, &TMULTIP::DamperSelected},
    {&TMULTIP::INLETVANESELECT, &setting::InletVaneSelected, &TMULTIP::InletVaneSelected},
    {&TMULTIP::VALVESELECT, &setting::ValveSelected, &TMULTIP::ValveSelected},
}};

using RadioField = RadioButton TMULTIP::*;
constexpr std::array<RadioField, 4> kCurrencyButtons{&TMULTIP::CUR001, &TMULTIP::CUR002, &TMULTIP::CUR003,
                                                     &TMULTIP::CUR004};
constexpr std::array<RadioField, 4> kCarbonButtons{&TMULTIP::CFP01, &TMULTIP::CFP02, &TMULTIP::CFP03, &TMULTIP::CFP04};
constexpr std::array<RadioField, 2> kWeightButtons{&TMULTIP::W01, &TMULTIP::W02};

constexpr std::size_t kClosingLineLength = 80;
constexpr std::size_t kCustomCurrencyLength = 5;
constexpr std::size_t kCurrencySymbolLength = 10;
constexpr int kFactorDecimals = 3;

std::string T(const char* key) { return TMULTIPTexts().Text(key); }

template <std::size_t N>
void Tick(TMULTIP& window, const std::array<RadioField, N>& group, int index) {
  for (std::size_t i = 0; i < N; ++i) (window.*group[i]).checked = static_cast<int>(i) == index;
}

// Index of the first ticked button of a group, -1 when none is.
template <std::size_t N>
int Ticked(const TMULTIP& window, const std::array<RadioField, N>& group) {
  for (std::size_t i = 0; i < N; ++i) {
    if ((window.*group[i]).checked) return static_cast<int>(i);
  }
  return -1;
}

int InRangeOr(int value, int last, int fallback) { return value >= 0 && value <= last ? value : fallback; }

// A stored currency number as the choice it names, `fallback` when it names none.
CurrencyMode CurrencyOr(int value, CurrencyMode fallback) {
  const int last = static_cast<int>(CurrencyMode::UserDefined);
  return static_cast<CurrencyMode>(InRangeOr(value, last, static_cast<int>(fallback)));
}

Edit MakeEdit(std::string initial = {}, int maxLength = 0) {
  Edit edit;
  edit.text = std::move(initial);
  edit.maxLength = maxLength;
  return edit;
}

}  // namespace

TMULTIP::TMULTIP(const TMULTIP& started, ProjectState& state, ParameterTable& table, Platform& platform)
    : TMULTIPData(started),
      REGIST(started.REGIST, platform.registry),
      state_(state),
      table_(table),
      platform_(platform) {
  static_assert(sizeof(TMULTIP) == sizeof(TMULTIPData) + sizeof(TReg) + 3 * sizeof(void*),
                "a member of TMULTIP that is not bound to the program belongs in TMULTIPData");
}

TMULTIP::TMULTIP(ProjectState& state, ParameterTable& table, Platform& platform)
    : REGIST(platform.registry), state_(state), table_(table), platform_(platform) {
  PageControl1.pageCaptions = {T(text::PagePreferences), T(text::PageEfficiency), T(text::PageCustomEfficiency),
                               T(text::PageCarbonFootprint), T(text::PageReportLayout)};
  L1 = {T(text::ShowCustomerInfo), true};
  L2 = {T(text::ShowTitle), false};
  L3 = {T(text::UseCustomLogo), false};
  L4 = {T(text::RoundPrices), false, true, false};
  L5 = {T(text::QuoteFollowUp), false, true, false};
  L6 = {T(text::WelcomeMessage), true};
  L7 = {T(text::Letterhead), false, true, false};
  KW = {T(text::Kw), false};
  HP = {T(text::Hp), true};
  CUR001 = {T(text::Euro), false};
  CUR002 = {T(text::Dollar), true};
  CUR003 = {T(text::PoundSterling), false};
  CUR004 = {T(text::UserCurrency), false};
  CURRCUSTOM = MakeEdit("-", 3);
  BitBtn20 = {T(text::Reset), T(text::ResetHint)};
  DAMPERSELECT = INLETVANESELECT = VALVESELECT = {T(text::Selected), false, true, false};
  CUST1SELECT = CUST2SELECT = {T(text::Selected), false};
  CustomTitle1 = CustomTitle2 = MakeEdit({}, 25);
  CST01.items = CST02.items = {T(text::Disabled), T(text::Enabled)};
  CST01.itemIndex = CST02.itemIndex = 0;
  CST01.visible = CST02.visible = false;
  CFP01 = {T(text::Coal), true};
  CFP02 = {T(text::NaturalGas), false};
  CFP03 = {T(text::Oil), false};
  CFP04 = {T(text::UserDefined), false};
  CFPLBS = MakeEdit("1.000");
  CFPDES = MakeEdit({}, 12);
  W01 = {T(text::Lbs), true};
  W02 = {T(text::Kg), false};
  CompanyInfo = PRBY = MakeEdit({}, 240);
  LOGOFILENHint = T(text::LogoFileNameHint);
  VIEWLOGO.caption = T(text::ViewLogo);
  Closing_Line1 = Closing_Line2 = MakeEdit({}, 80);
  Closing_Line1.visible = Closing_Line2.visible = false;
  GoBack_button = {T(text::GoBack), T(text::GoBackHint)};
  NextButton = {T(text::NextPage), T(text::NextPageHint)};
  SelectBtn.caption = T(text::Ok);
  cancel_button.caption = T(text::Cancel);
  SelectPage(PagePreferences);
  BindParameterFields(table_, state_, platform_, [this](int listNumber) { return FieldOf(listNumber); });
}

std::array<Edit*, 10> TMULTIP::CurveFields(int curve) {
  std::array<Edit*, 10> fields{};
  for (int step = 0; step < 10; ++step) fields[step] = &(this->*kCurveFields.at(curve)[step]);
  return fields;
}

BoundField TMULTIP::FieldOf(int listNumber) {
  if (listNumber == kDriveEntry) return {&VFDE100, nullptr};
  if (listNumber >= kFirstCurveEntry && listNumber < kCustom1Entry) {
    const int offset = listNumber - kFirstCurveEntry;
    return {CurveFields(CurveDE + offset / 10)[offset % 10], nullptr};
  }
  if (listNumber == kCustom1Entry) return {nullptr, &CST01};
  if (listNumber == kCustom2Entry) return {nullptr, &CST02};
  for (std::size_t i = 0; i < kFactorEntries.size(); ++i) {
    if (listNumber == kFactorEntries[i]) return {&(this->*kFactorFields[i]), nullptr};
  }
  return {};
}

// ---- Settings ------------------------------------------------------------------------------

// A stored value that is no number, or one outside the limits of the field's parameter (a store
// edited by hand, or damaged), is replaced by the default: the table and the calculation never
// take a value the setup dialog itself would refuse.
double TMULTIP::ReadNumberSetting(const std::string& Key, const std::string& Name, const std::string& DefaultText,
                                  const Edit* field) {
  double value = 0;
  if (ReadsBackSound(REGIST.ReadString(Key, Name, DefaultText), field, value)) return value;
  REGIST.WriteString(Key, Name, DefaultText);
  ++repairs_;
  ReadPlainNumber(DefaultText, value);
  return value;
}

bool TMULTIP::ReadsBackSound(const std::string& text, const Edit* field, double& value) const {
  const ParameterEntry* limits = field != nullptr ? table_.Entry(field->tag) : nullptr;
  return ReadPlainNumber(text, value) && (limits == nullptr || (value >= limits->minimum && value <= limits->maximum));
}

// Writes the text of a curve or factor field; true when a read would take it without a repair.
bool TMULTIP::WriteNumberSetting(const std::string& Key, const std::string& Name, const Edit& field) {
  const std::string text = StoreForm(field);
  REGIST.WriteString(Key, Name, text);
  double value = 0;
  return ReadsBackSound(text, &field, value);
}

void TMULTIP::ReadCurvesAndFactors() {
  const int repairsBefore = repairs_;
  for (int curve = CurveVFDE; curve <= CurveC2E; ++curve) {
    for (int step = 0; step < 10; ++step) {
      state_.EfficiencyCurves[curve][step] =
          ReadNumberSetting(EffKey, CurveValueName(curve, step), CurveDefault(curve, step), CurveFields(curve)[step]);
    }
  }
  const auto& factors = CarbonFactorSettings();
  for (std::size_t i = 0; i < factors.size(); ++i) {
    state_.*kFactors[i] =
        ReadNumberSetting(CarbonKey, factors[i].name, factors[i].defaultText, &(this->*kFactorFields[i]));
  }
  storedNumbersSound_ = repairs_ == repairsBefore;
}

// A drive's efficiency at a lower flow, not stored yet, is taken as the one at full flow.
std::string TMULTIP::CurveDefault(int curve, int step) {
  if (curve != CurveVFDE || step == 0) return CurveDefaultText(curve, step);
  return REGIST.ReadString(EffKey, CurveValueName(CurveVFDE, 0), CurveDefaultText(CurveVFDE, 0));
}

void TMULTIP::TakeDriveEfficiency(double fullFlow) {
  state_.EfficiencyCurves[CurveVFDE] = DriveEfficiencyCurve(fullFlow, state_.EfficiencyCurves[CurveVFDE]);
}

void TMULTIP::ReadEffFlags() {
  for (const auto& selection : kMethodSelections) this->*selection.flag = Read(REGIST, *selection.setting);
  state_.Custom1Selected = Read(REGIST, setting::Custom1Selected);
  state_.Custom2Selected = Read(REGIST, setting::Custom2Selected);
}

void TMULTIP::TickCustomSelections() {
  CUST1SELECT.checked = state_.Custom1Selected;
  CUST2SELECT.checked = state_.Custom2Selected;
}

void TMULTIP::TickCarbonChoice() {
  Tick(*this, kCarbonButtons, InRangeOr(static_cast<int>(state_.CarbonFootprintMode), 3, 0));
  Tick(*this, kWeightButtons, InRangeOr(static_cast<int>(state_.CarbonFootprintWeight), 1, 0));
  CFPDES.text = state_.CarbonFootprintTitle;
}

void TMULTIP::SetCurrency(CurrencyMode mode, const std::string& customSymbol) {
  SetCurrencyMode(state_, mode, customSymbol);
}

void TMULTIP::ReadStoredCurrency(CurrencyMode defaultMode) {
  const int stored = Read(REGIST, setting::CurrencyMode, static_cast<int>(defaultMode));
  const CurrencyMode mode = CurrencyOr(stored, defaultMode);
  if (static_cast<int>(mode) != stored) Write(REGIST, setting::CurrencyMode, static_cast<int>(mode));
  Tick(*this, kCurrencyButtons, static_cast<int>(mode));
  SetCurrency(mode, state_.CustomCurrency);
}

// What both loads read besides the curves, factors and custom controls; only the start-up load
// ticks the option boxes, the dialog's show does that otherwise.
void TMULTIP::ReadCommonSettings(bool fromStart) {
  state_.LogoFileName = LOGOFILEN.text = Read(REGIST, setting::LogoFileName);
  Closing_Line1.text = Read(REGIST, setting::ClosingLine1);
  Closing_Line2.text = Read(REGIST, setting::ClosingLine2);
  state_.ClosingLine1 = Utf8Prefix(Closing_Line1.text, kClosingLineLength);
  state_.ClosingLine2 = Utf8Prefix(Closing_Line2.text, kClosingLineLength);
  for (const auto& option : kOptions) {
    state_.*option.flag = Read(REGIST, *option.setting);
    if (fromStart) (this->*option.box).checked = state_.*option.flag;
  }
  PRBY.text = MemoText(Read(REGIST, setting::PreparedBy));
  CompanyInfo.text = MemoText(Read(REGIST, setting::CompanyInfo));
  // Nothing stored yet: the units and money of the user's locale.
  const FirstStartUnits firstStart = FirstStartUnitsFor(platform_.system.Locale());
  KW.checked = Read(REGIST, setting::PowerUnitsKW, firstStart.powerUnitsKW);
  HP.checked = !KW.checked;
  state_.PowerUnitsKW = KW.checked;
  CURRCUSTOM.text = Read(REGIST, setting::CustomCurrency);
  state_.CustomCurrency = Utf8Prefix(CURRCUSTOM.text, kCustomCurrencyLength);
  ReadStoredCurrency(firstStart.currencyMode);
  // The source, its name and the weight unit go with the factors: from the store at start-up,
  // afterwards as the open project or the last confirmed setup made them.
  if (fromStart) {
    state_.CarbonFootprintMode = static_cast<CarbonSource>(InRangeOr(Read(REGIST, setting::CarbonFootprintMode), 3, 0));
    state_.CarbonFootprintWeight =
        static_cast<CarbonWeight>(InRangeOr(Read(REGIST, setting::CarbonFootprintWeight), 1, 0));
    state_.CarbonFootprintTitle = Read(REGIST, setting::CarbonFootprintTitle);
  }
  TickCarbonChoice();
}

void TMULTIP::ShowCurvesAndFactors() {
  for (int curve = CurveVFDE; curve <= CurveC2E; ++curve) {
    const auto fields = CurveFields(curve);
    for (int step = 0; step < 10; ++step) {
      fields[step]->text = FormatGrouped(state_, kCurveDecimals, state_.EfficiencyCurves[curve][step]);
    }
  }
  for (std::size_t i = 0; i < kFactorFields.size(); ++i) {
    (this->*kFactorFields[i]).text = FormatGrouped(state_, kFactorDecimals, state_.*kFactors[i]);
  }
}

void TMULTIP::Load_OPT2() {
  Set_Fields(0);
  REGIST.OpenSection();
  ReadCurvesAndFactors();
  ReadEffFlags();
  TickCustomSelections();
  state_.CustomTitle1Text = Read(REGIST, setting::CustomTitle1, T(text::CustomControl1));
  state_.CustomTitle2Text = Read(REGIST, setting::CustomTitle2, T(text::CustomControl2));
  CustomTitle1.text = state_.CustomTitle1Text;
  CustomTitle2.text = state_.CustomTitle2Text;
  ReadCommonSettings(true);
  REGIST.EndSection();
  // The settings in effect are taken back from the shown texts, so they are what is shown.
  ShowCurvesAndFactors();
  Save_Opt();
  Set_Fields(1);
}

void TMULTIP::Load_OPT() {
  REGIST.OpenSection();
  // Read for the repairs only: the project's own copy in the parameter table is what counts.
  // A store only this run writes needs none where this window last left every value sound.
  if (!(StorePrivate && storedNumbersSound_)) ReadCurvesAndFactors();
  TakeDriveEfficiency(table_.Entry(kDriveEntry)->value);
  for (int curve = CurveDE; curve <= CurveC2E; ++curve) {
    for (int step = 0; step < 10; ++step) {
      state_.EfficiencyCurves[curve][step] = table_.Entry(kFirstCurveEntry + 10 * (curve - CurveDE) + step)->value;
    }
  }
  for (std::size_t i = 0; i < kFactorEntries.size(); ++i) state_.*kFactors[i] = table_.Entry(kFactorEntries[i])->value;
  ReadEffFlags();
  state_.Custom1Selected = std::lround(table_.Entry(kCustom1Entry)->value) != 0;
  state_.Custom2Selected = std::lround(table_.Entry(kCustom2Entry)->value) != 0;
  TickCustomSelections();
  ReadCommonSettings(false);
  REGIST.EndSection();
}

std::string TMULTIP::StoreForm(const Edit& field) const {
  std::string plain;
  for (const char c : field.text) {
    if (c == state_.ThousandChar) continue;
    plain += c == state_.DecimalChar ? '.' : c;
  }
  return plain;
}

bool TMULTIP::WriteCurves() {
  bool sound = true;
  for (int curve = CurveVFDE; curve <= CurveC2E; ++curve) {
    const auto fields = CurveFields(curve);
    for (int step = 0; step < 10; ++step) {
      sound = WriteNumberSetting(EffKey, CurveValueName(curve, step), *fields[step]) && sound;
      // In effect at the precision the parameter table and the project file hold it.
      state_.EfficiencyCurves[curve][step] = ParseLocalSingle(state_, fields[step]->text);
    }
  }
  return sound;
}

bool TMULTIP::WriteCarbonFootprint() {
  state_.CarbonFootprintMode = static_cast<CarbonSource>(std::max(Ticked(*this, kCarbonButtons), 0));
  Write(REGIST, setting::CarbonFootprintMode, static_cast<int>(state_.CarbonFootprintMode));
  state_.CarbonFootprintWeight = W02.checked && !W01.checked ? CarbonWeight::Kilograms : CarbonWeight::Pounds;
  Write(REGIST, setting::CarbonFootprintWeight, static_cast<int>(state_.CarbonFootprintWeight));
  Write(REGIST, setting::CarbonFootprintTitle, CFPDES.text);
  // The source name confirmed here is the one in effect, as the next load would make it.
  state_.CarbonFootprintTitle = CFPDES.text;
  const auto& factors = CarbonFactorSettings();
  bool sound = true;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    sound = WriteNumberSetting(CarbonKey, factors[i].name, this->*kFactorFields[i]) && sound;
  }
  return sound;
}

void TMULTIP::WriteCurrency() {
  const CurrencyMode mode = CurrencyOr(Ticked(*this, kCurrencyButtons), CurrencyMode::Dollar);
  Write(REGIST, setting::CurrencyMode, static_cast<int>(mode));
  if (mode == CurrencyMode::UserDefined) state_.CustomCurrency = Utf8Prefix(CURRCUSTOM.text, kCustomCurrencyLength);
  SetCurrency(mode, Utf8Prefix(CURRCUSTOM.text, kCurrencySymbolLength));
  Write(REGIST, setting::CustomCurrency, CURRCUSTOM.text);
}

void TMULTIP::MirrorCustomSelections() {
  table_.Entry(kCustom1Entry)->value = state_.Custom1Selected ? 1.0f : 0.0f;
  table_.Entry(kCustom2Entry)->value = state_.Custom2Selected ? 1.0f : 0.0f;
  CST01.itemIndex = state_.Custom1Selected ? 1 : 0;
  CST02.itemIndex = state_.Custom2Selected ? 1 : 0;
}

bool TMULTIP::Save_Opt() {
  REGIST.OpenSection();
  bool numbersSound = WriteCurves();
  Write(REGIST, setting::CustomTitle1, CustomTitle1.text);
  Write(REGIST, setting::CustomTitle2, CustomTitle2.text);
  state_.CustomTitle1Text = CustomTitle1.text;
  state_.CustomTitle2Text = CustomTitle2.text;
  for (const auto& selection : kMethodSelections) {
    this->*selection.flag = (this->*selection.box).checked;
    Write(REGIST, *selection.setting, this->*selection.flag);
  }
  state_.Custom1Selected = CUST1SELECT.checked;
  state_.Custom2Selected = CUST2SELECT.checked;
  Write(REGIST, setting::Custom1Selected, state_.Custom1Selected);
  Write(REGIST, setting::Custom2Selected, state_.Custom2Selected);
  for (const auto& option : kOptions) {
    Write(REGIST, *option.setting, (this->*option.box).checked);
    state_.*option.flag = (this->*option.box).checked;
  }
  numbersSound = WriteCarbonFootprint() && numbersSound;
  state_.PowerUnitsKW = KW.checked;
  Write(REGIST, setting::PowerUnitsKW, state_.PowerUnitsKW);
  WriteCurrency();
  state_.LogoFileName = LOGOFILEN.text;
  Write(REGIST, setting::LogoFileName, LOGOFILEN.text);
  Write(REGIST, setting::ClosingLine1, Closing_Line1.text);
  Write(REGIST, setting::ClosingLine2, Closing_Line2.text);
  state_.ClosingLine1 = Utf8Prefix(Closing_Line1.text, kClosingLineLength);
  state_.ClosingLine2 = Utf8Prefix(Closing_Line2.text, kClosingLineLength);
  Write(REGIST, setting::PreparedBy, PRBY.text);
  Write(REGIST, setting::CompanyInfo, CompanyInfo.text);
  REGIST.EndSection();
  storedNumbersSound_ = numbersSound && !REGIST.WritesFailed();
  MirrorCustomSelections();
  for (std::size_t i = 0; i < kFactorFields.size(); ++i) {
    state_.*kFactors[i] = ParseLocalSingle(state_, (this->*kFactorFields[i]).text);
  }
  return true;
}

void TMULTIP::SET_DEFAULT() {
  for (int curve = CurveVFDE; curve <= CurveC2E; ++curve) {
    for (int step = 0; step < 10; ++step) {
      ReadPlainNumber(CurveDefaultText(curve, step), state_.EfficiencyCurves[curve][step]);
    }
  }
  // The factors are shown again as they stand, with the decimals they are stored from, so that
  // a reset followed by OK leaves them unchanged.
  ShowCurvesAndFactors();
  CUST1SELECT.checked = CUST2SELECT.checked = false;
  CST01.itemIndex = CST02.itemIndex = 0;
  state_.Custom1Selected = state_.Custom2Selected = false;
  state_.CustomTitle1Text = state_.CustomTitle2Text = "";
  CustomTitle1.text = CustomTitle2.text = "";
}

void TMULTIP::ShowProjectChoices(const Project& project) {
  state_.PowerUnitsKW = project.powerUnitsKW;
  state_.CurrencyMode = project.currency.mode;
  state_.CustomCurrency = project.currency.customSymbol;
  state_.CustomTitle1Text = project.custom1.title;
  state_.CustomTitle2Text = project.custom2.title;
  // The titles are written back from these fields, so they show the loaded ones too.
  CustomTitle1.text = state_.CustomTitle1Text.str();
  CustomTitle2.text = state_.CustomTitle2Text.str();
  for (const RadioField button : kCurrencyButtons) (this->*button).checked = false;
  (this->*kCurrencyButtons[static_cast<int>(state_.CurrencyMode)]).checked = true;
  SetCurrency(state_.CurrencyMode, state_.CustomCurrency.str());
  if (CUR004.checked) CURRCUSTOM.text = state_.CustomCurrency.str();
  KW.checked = state_.PowerUnitsKW;
  HP.checked = !state_.PowerUnitsKW;
  REGIST.OpenSection();
  Write(REGIST, setting::PowerUnitsKW, state_.PowerUnitsKW);
  Write(REGIST, setting::CurrencyMode, static_cast<int>(state_.CurrencyMode));
  Write(REGIST, setting::CustomCurrency, state_.CustomCurrency.str());
  REGIST.EndSection();
}

void TMULTIP::TakeCustomTitles(Project& project) const {
  project.custom1.title = CustomTitle1.text;
  project.custom2.title = CustomTitle2.text;
}

void TMULTIP::Set_Fields(int direction) {
  const FieldMode mode = direction == 0 ? FieldMode::Show : FieldMode::Store;
  auto edit = [&](Edit& field) { INITIALIZE_EDIT(field, mode, table_, state_, platform_); };
  edit(VFDE100);
  for (int curve = CurveDE; curve <= CurveC2E; ++curve) {
    for (Edit* field : CurveFields(curve)) edit(*field);
  }
  INITIALIZE_COMBO(CST01, mode, table_, platform_);
  INITIALIZE_COMBO(CST02, mode, table_, platform_);
  for (const EditField factor : kFactorFields) edit(this->*factor);
}

// ---- Window handlers -----------------------------------------------------------------------

void TMULTIP::ShowSettings() {
  const bool unitsEditable = !state_.ProjectActive;
  PowerUnitsGroupEnabled = CurrencyGroupEnabled = unitsEditable;
  KW.enabled = HP.enabled = CURRCUSTOM.enabled = unitsEditable;
  for (const RadioField button : kCurrencyButtons) (this->*button).enabled = unitsEditable;
  KW.checked = state_.PowerUnitsKW;
  HP.checked = !KW.checked;
  Tick(*this, kCurrencyButtons,
       static_cast<int>(CurrencyOr(static_cast<int>(state_.CurrencyMode), CurrencyMode::Dollar)));
  CURRCUSTOM.text = state_.CustomCurrency;
  for (const auto& option : kOptions) (this->*option.box).checked = state_.*option.flag;
  ShowCurvesAndFactors();
  CustomTitle1.text = state_.CustomTitle1Text;
  CustomTitle2.text = state_.CustomTitle2Text;
  for (const auto& selection : kMethodSelections) (this->*selection.box).checked = this->*selection.flag;
  TickCustomSelections();
  TickCarbonChoice();
  LOGOFILEN.text = LOGOFILENHint = state_.LogoFileName;
  Closing_Line1.text = state_.ClosingLine1;
  Closing_Line2.text = state_.ClosingLine2;
  REGIST.OpenSection();
  PRBY.text = MemoText(Read(REGIST, setting::PreparedBy));
  CompanyInfo.text = MemoText(Read(REGIST, setting::CompanyInfo));
  REGIST.EndSection();
}

void TMULTIP::FormShow() {
  shownWith_ = state_;
  closed_ = false;
  ShowSettings();
  PageControl1Click();
}

void TMULTIP::FormClose(ModalResult result) {
  if (result == ModalResult::Ok) {
    Set_Fields(1);
  } else if (shownWith_) {
    state_ = *shownWith_;
    ShowSettings();
  }
  shownWith_.reset();
  closed_ = true;
}

void TMULTIP::PageControl1Click() {
  const int last = static_cast<int>(PageControl1.pageCaptions.size()) - 1;
  GoBack_button.visible = PageControl1.activePageIndex != PagePreferences;
  NextButton.visible = PageControl1.activePageIndex != last;
}

void TMULTIP::SelectPage(int page) {
  const int last = static_cast<int>(PageControl1.pageCaptions.size()) - 1;
  PageControl1.activePageIndex = std::clamp(page, 0, last);
  PageControl1Click();
}

void TMULTIP::BitBtn2Click() {
  if (PageControl1.activePageIndex > 0) SelectPage(PageControl1.activePageIndex - 1);
}

void TMULTIP::BitBtn3Click() {
  if (PageControl1.activePageIndex + 1 < static_cast<int>(PageControl1.pageCaptions.size())) {
    SelectPage(PageControl1.activePageIndex + 1);
  }
}

ModalResult TMULTIP::SelectBClick() {
  Save_Opt();
  // The settings are in effect for this run either way; the user must not believe them kept.
  if (REGIST.WritesFailed()) {
    platform_.dialogs.Message(MessageKind::Warning, T(text::NotStored), MessageButtons::Ok);
  }
  return ModalResult::Ok;
}

ModalResult TMULTIP::cancel_buttonClick() { return ModalResult::Cancel; }

void TMULTIP::BitBtn20Click() { SET_DEFAULT(); }

void TMULTIP::VIEVLogo() {
  state_.LogoFileName = LOGOFILEN.text;
  platform_.windows.ShowModal(WindowId::TCLG);
  if (state_.LogoAccepted) LOGOFILEN.text = state_.LogoFileName;
  LOGOFILENHint = state_.LogoFileName;
}

void TMULTIP::HelpKeyPressed() { platform_.help.ShowTopic("HLP_CONTENTS"); }

bool TMULTIP::MULTkeyPress(char32_t key) const { return IsNumberKey(SeparatorsOf(state_), key); }

void TMULTIP::MULTEXIT(Edit& field) {
  const ParameterEntry* entry = table_.Entry(field.tag);
  if (entry == nullptr || field.text.empty() || closed_) return;
  float value = ParseLocalSingle(state_, field.text);
  TakeBackToLimit(*entry, value, platform_.dialogs);
  field.text = FormatGrouped(state_, ShownDecimals(entry->listNumber, entry->Decimals()), value);
  state_.ProjectModified = true;
}

}  // namespace fvx
