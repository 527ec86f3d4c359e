/*
 * Drives the setup dialog as data, moving settings between four places: the store behind REGIST,
 * the shared state, the parameter table and the window's fields. Load_OPT2 loads at start-up,
 * Load_OPT for a project whose values are already in the table. FormShow copies the state and
 * fills the fields, SelectBClick saves them through Save_Opt, and FormClose then either runs the
 * bound fields in Store mode or puts the copy back. The member pointer arrays at the top are
 * walked in step with those of StoredSetup.h, so their positions must agree.
 */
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
#include "core/setup/MemoText.h"
#include "core/setup/SetCurrencyMode.h"
#include "core/setup/StoredSetup.h"
#include "core/setup/TMULTIPTexts.h"
#include "core/state/ProjectState.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

namespace text = tmultip_text;

using EditField = Edit TMULTIP::*;
// Rows follow CurveIndex and columns run from 100 % down to 10 % flow, so [curve][step] here and
// in EfficiencyCurves mean the same value. A changed order would show and store numbers under the
// wrong curve.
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

// The factor fields in CarbonFactorIndex order.
constexpr std::array<EditField, 4> kFactorFields{&TMULTIP::CFPLBS, &TMULTIP::CFPLBS1, &TMULTIP::CFPLBS2,
                                                 &TMULTIP::CFPLBS3};

// The seven option check boxes, in the order of kOptionSettings.
constexpr std::array<CheckBox TMULTIP::*, 7> kOptionBoxes{&TMULTIP::L1, &TMULTIP::L2, &TMULTIP::L3, &TMULTIP::L4,
                                                          &TMULTIP::L5, &TMULTIP::L6, &TMULTIP::L7};

// The three method selections that are never shown and their internal flags, in the order of
// kMethodSettings.
constexpr std::array<CheckBox TMULTIP::*, 3> kMethodBoxes{&TMULTIP::DAMPERSELECT, &TMULTIP::INLETVANESELECT,
                                                          &TMULTIP::VALVESELECT};
constexpr std::array<bool TMULTIP::*, 3> kMethodFlags{&TMULTIP::DamperSelected, &TMULTIP::InletVaneSelected,
                                                      &TMULTIP::ValveSelected};

using RadioField = RadioButton TMULTIP::*;
// Tick and Ticked use a button's position as the CurrencyMode number that is stored, so the
// buttons must stay in the order of that enum.
constexpr std::array<RadioField, 4> kCurrencyButtons{&TMULTIP::CUR001, &TMULTIP::CUR002, &TMULTIP::CUR003,
                                                     &TMULTIP::CUR004};
constexpr std::array<RadioField, 4> kCarbonButtons{&TMULTIP::CFP01, &TMULTIP::CFP02, &TMULTIP::CFP03, &TMULTIP::CFP04};
constexpr std::array<RadioField, 2> kWeightButtons{&TMULTIP::W01, &TMULTIP::W02};

std::string T(const char* key) { return TMULTIPTexts().Text(key); }

// Sets every button of the group, so one call ticks the choice and clears the others; an index
// outside the group clears them all.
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

// `last` itself is allowed: with last 3 and fallback 0, a 3 stays 3, while 4 and -1 become 0.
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
  // SelectPage limits the page by the number of captions, so the captions must be set before it;
  // with none, its upper bound would be -1.
  SelectPage(PagePreferences);
  BindParameterFields(table_, state_, platform_, [this](int listNumber) { return FieldOf(listNumber); });
}

// The pointers lead into this window and are good only as long as it lives. `at` throws for a
// curve outside 0 to 5.
std::array<Edit*, 10> TMULTIP::CurveFields(int curve) {
  std::array<Edit*, 10> fields{};
  for (int step = 0; step < 10; ++step) fields[step] = &(this->*kCurveFields.at(curve)[step]);
  return fields;
}

// Finds the control for a parameter number: 20 is the drive, 21 to 70 the five other curves, 71
// and 72 the custom selections, then the four factors. Other numbers, such as 73, give an empty
// result.
BoundField TMULTIP::FieldOf(int listNumber) {
  if (listNumber == setup_parameter::kDrive) return {&VFDE100, nullptr};
  if (listNumber >= setup_parameter::kFirstCurve && listNumber < setup_parameter::kCustom1) {
    // Ten numbers make one curve: 47 gives offset 26, so curve CurveDE + 2, which is CurveVAE, and
    // step 6, the field VAE40.
    const int offset = listNumber - setup_parameter::kFirstCurve;
    return {CurveFields(CurveDE + offset / 10)[offset % 10], nullptr};
  }
  if (listNumber == setup_parameter::kCustom1) return {nullptr, &CST01};
  if (listNumber == setup_parameter::kCustom2) return {nullptr, &CST02};
  for (std::size_t i = 0; i < setup_parameter::kFactors.size(); ++i) {
    if (listNumber == setup_parameter::kFactors[i]) return {&(this->*kFactorFields[i]), nullptr};
  }
  return {};
}

// ---- Settings ------------------------------------------------------------------------------

double TMULTIP::ReadNumberSetting(const std::string& Key, const std::string& Name, const std::string& DefaultText,
                                  const Edit* field) {
  // The field's tag names the parameter whose limits apply; no field means 0, a number without
  // limits.
  return ReadStoredNumber(REGIST, table_, Key, Name, DefaultText, field != nullptr ? field->tag : 0);
}

// Stores the field's text rather than a parsed number, so the store keeps the digits shown, in a
// form that no longer depends on the user's separators.
void TMULTIP::WriteNumberSetting(const std::string& Key, const std::string& Name, const Edit& field) {
  REGIST.WriteString(Key, Name, StoreForm(field));
}

// The curve already in the state is the second input, so it has to be loaded before this call, as
// Load_OPT does.
void TMULTIP::TakeDriveEfficiency(double fullFlow) {
  state_.EfficiencyCurves[CurveVFDE] = DriveEfficiencyCurve(fullFlow, state_.EfficiencyCurves[CurveVFDE]);
}

void TMULTIP::TakeMethodSelections(const MethodSelections& methods) {
  for (std::size_t i = 0; i < methods.size(); ++i) this->*kMethodFlags[i] = methods[i];
}

void TMULTIP::TickCustomSelections() {
  CUST1SELECT.checked = state_.Custom1Selected;
  CUST2SELECT.checked = state_.Custom2Selected;
}

void TMULTIP::TickCarbonChoice() {
  // A number outside either group falls back to its first button, so one button of each is ticked
  // afterwards.
  Tick(*this, kCarbonButtons, InRangeOr(static_cast<int>(state_.CarbonFootprintMode), 3, 0));
  Tick(*this, kWeightButtons, InRangeOr(static_cast<int>(state_.CarbonFootprintWeight), 1, 0));
  CFPDES.text = state_.CarbonFootprintTitle;
}

void TMULTIP::SetCurrency(CurrencyMode mode, const std::string& customSymbol) {
  SetCurrencyMode(state_, mode, customSymbol);
}

// What a load shows of the settings besides the curves, factors and custom controls; only the
// start-up load ticks the option boxes, the dialog's show does that otherwise.
void TMULTIP::ShowCommonSettings(const StoredSetupTexts& texts, bool fromStart) {
  LOGOFILEN.text = state_.LogoFileName;
  Closing_Line1.text = texts.closingLine1;
  Closing_Line2.text = texts.closingLine2;
  if (fromStart) {
    for (std::size_t i = 0; i < kOptionBoxes.size(); ++i) {
      (this->*kOptionBoxes[i]).checked = state_.*kOptionSettings[i].flag;
    }
  }
  PRBY.text = texts.preparedBy;
  CompanyInfo.text = texts.companyInfo;
  KW.checked = state_.PowerUnitsKW;
  HP.checked = !KW.checked;
  CURRCUSTOM.text = texts.customCurrency;
  Tick(*this, kCurrencyButtons, static_cast<int>(state_.CurrencyMode));
  TickCarbonChoice();
}

// Fills the fields in the user's own number format; StoreForm and ParseLocalSingle are the way
// back, to the store and to the state.
void TMULTIP::ShowCurvesAndFactors() {
  for (int curve = CurveVFDE; curve <= CurveC2E; ++curve) {
    const auto fields = CurveFields(curve);
    for (int step = 0; step < 10; ++step) {
      fields[step]->text = FormatGrouped(state_, kCurveDecimals, state_.EfficiencyCurves[curve][step]);
    }
  }
  for (std::size_t i = 0; i < kFactorFields.size(); ++i) {
    (this->*kFactorFields[i]).text = FormatGrouped(state_, kFactorDecimals, state_.*kStateCarbonFactors[i]);
  }
}

// LoadSettingsInEffect fills the state and the table, and the fields are then filled from its
// result. That has to happen before Save_Opt, which writes the store from the fields: a text or
// number not yet shown would be overwritten there.
void TMULTIP::Load_OPT2() {
  Set_Fields(0);
  REGIST.OpenSection();
  const StoredSetup stored = LoadSettingsInEffect(REGIST, state_, table_, platform_.system);
  // Save_Opt opens and closes a section of its own further down, so this one ends first.
  REGIST.EndSection();
  TakeMethodSelections(stored.methods);
  TickCustomSelections();
  CustomTitle1.text = state_.CustomTitle1Text;
  CustomTitle2.text = state_.CustomTitle2Text;
  ShowCommonSettings(stored.texts, true);
  ShowCurvesAndFactors();
  // The full rewrite: the store then holds the settings in effect, as the window shows them.
  Save_Opt();
  Set_Fields(1);
}

// Leaves the curves, factors and custom selections of the parameter table in the state, while
// texts, options, units and currency come from the store. The carbon source, its name and the
// weight unit keep their values, because ReadCommonSettings is called with `fromStart` false.
void TMULTIP::Load_OPT() {
  REGIST.OpenSection();
  // Read for the repairs only: the project's own copy in the parameter table is what counts.
  ReadStoredCurvesAndFactors(REGIST, state_, table_);
  // From here on the table must hold parameters 20 to 72 and the four factors, since their entries
  // are used directly.
  TakeDriveEfficiency(table_.Entry(setup_parameter::kDrive)->value);
  for (int curve = CurveDE; curve <= CurveC2E; ++curve) {
    for (int step = 0; step < 10; ++step) {
      state_.EfficiencyCurves[curve][step] = table_.Entry(CurveParameter(curve, step))->value;
    }
  }
  for (std::size_t i = 0; i < setup_parameter::kFactors.size(); ++i) {
    state_.*kStateCarbonFactors[i] = table_.Entry(setup_parameter::kFactors[i])->value;
  }
  TakeMethodSelections(ReadMethodSelections(REGIST, state_));
  // ReadMethodSelections has just put the stored custom selections into the state, so the table's
  // values must come after it to count. They are floats there, and rounding makes 0.4 off and 0.5
  // on.
  state_.Custom1Selected = std::lround(table_.Entry(setup_parameter::kCustom1)->value) != 0;
  state_.Custom2Selected = std::lround(table_.Entry(setup_parameter::kCustom2)->value) != 0;
  TickCustomSelections();
  ShowCommonSettings(ReadCommonSettings(REGIST, state_, platform_.system, false), false);
  REGIST.EndSection();
}

// With '.' as ThousandChar and ',' as DecimalChar, "1.234,5" becomes "1234.5": the grouping
// characters are dropped and the decimal one turns into a point, whatever the locale.
std::string TMULTIP::StoreForm(const Edit& field) const {
  std::string plain;
  for (const char c : field.text) {
    if (c == state_.ThousandChar) continue;
    plain += c == state_.DecimalChar ? '.' : c;
  }
  return plain;
}

// The store gets the field's text and the state the value parsed from that same text, so both
// follow what is shown and not what the state held before.
void TMULTIP::WriteCurves() {
  for (int curve = CurveVFDE; curve <= CurveC2E; ++curve) {
    const auto fields = CurveFields(curve);
    for (int step = 0; step < 10; ++step) {
      WriteNumberSetting(EffKey, CurveValueName(curve, step), *fields[step]);
      // In effect at the precision the parameter table and the project file hold it.
      state_.EfficiencyCurves[curve][step] = ParseLocalSingle(state_, fields[step]->text);
    }
  }
}

void TMULTIP::WriteCarbonFootprint() {
  // Ticked gives -1 when no button is set; the maximum turns that into 0, the first choice.
  state_.CarbonFootprintMode = static_cast<CarbonSource>(std::max(Ticked(*this, kCarbonButtons), 0));
  Write(REGIST, setting::CarbonFootprintMode, static_cast<int>(state_.CarbonFootprintMode));
  // Kilograms need W02 ticked and W01 clear; both or neither count as pounds.
  state_.CarbonFootprintWeight = W02.checked && !W01.checked ? CarbonWeight::Kilograms : CarbonWeight::Pounds;
  Write(REGIST, setting::CarbonFootprintWeight, static_cast<int>(state_.CarbonFootprintWeight));
  Write(REGIST, setting::CarbonFootprintTitle, CFPDES.text);
  // The source name confirmed here is the one in effect, as the next load would make it.
  state_.CarbonFootprintTitle = CFPDES.text;
  const auto& factors = CarbonFactorSettings();
  for (std::size_t i = 0; i < factors.size(); ++i)
    WriteNumberSetting(CarbonKey, factors[i].name, this->*kFactorFields[i]);
}

void TMULTIP::WriteCurrency() {
  // No ticked button arrives as -1, which CurrencyOr turns into the dollar.
  const CurrencyMode mode = CurrencyOr(Ticked(*this, kCurrencyButtons), CurrencyMode::Dollar);
  Write(REGIST, setting::CurrencyMode, static_cast<int>(mode));
  // The short name has to be in the state before SetCurrency, which builds the subunit text from
  // it. It is cut at 5 and the symbol at 10, so the symbol can be the longer one; for the other
  // currencies the short name stays as it was.
  if (mode == CurrencyMode::UserDefined) state_.CustomCurrency = Utf8Prefix(CURRCUSTOM.text, kCustomCurrencyLength);
  SetCurrency(mode, Utf8Prefix(CURRCUSTOM.text, kCurrencySymbolLength));
  // The uncut text is stored whichever currency is chosen, so the user's own currency is still
  // there after a switch to another one.
  Write(REGIST, setting::CustomCurrency, CURRCUSTOM.text);
}

// Brings the table and the two invisible combo boxes in line with the state. FormClose later runs
// those boxes through Set_Fields(1), so they must carry the same choice; the state's two flags
// have to be set before this call.
void TMULTIP::MirrorCustomSelections() {
  table_.Entry(setup_parameter::kCustom1)->value = state_.Custom1Selected ? 1.0f : 0.0f;
  table_.Entry(setup_parameter::kCustom2)->value = state_.Custom2Selected ? 1.0f : 0.0f;
  CST01.itemIndex = state_.Custom1Selected ? 1 : 0;
  CST02.itemIndex = state_.Custom2Selected ? 1 : 0;
}

// Puts the fields into effect: each group is written to the store and taken into the state. The
// result is true in every case; whether the store took the writes is learned from
// REGIST.WritesFailed, as SelectBClick does.
bool TMULTIP::Save_Opt() {
  REGIST.OpenSection();
  WriteCurves();
  Write(REGIST, setting::CustomTitle1, CustomTitle1.text);
  Write(REGIST, setting::CustomTitle2, CustomTitle2.text);
  state_.CustomTitle1Text = CustomTitle1.text;
  state_.CustomTitle2Text = CustomTitle2.text;
  for (std::size_t i = 0; i < kMethodBoxes.size(); ++i) {
    this->*kMethodFlags[i] = (this->*kMethodBoxes[i]).checked;
    Write(REGIST, *kMethodSettings[i], this->*kMethodFlags[i]);
  }
  state_.Custom1Selected = CUST1SELECT.checked;
  state_.Custom2Selected = CUST2SELECT.checked;
  Write(REGIST, setting::Custom1Selected, state_.Custom1Selected);
  Write(REGIST, setting::Custom2Selected, state_.Custom2Selected);
  for (std::size_t i = 0; i < kOptionBoxes.size(); ++i) {
    Write(REGIST, *kOptionSettings[i].setting, (this->*kOptionBoxes[i]).checked);
    state_.*kOptionSettings[i].flag = (this->*kOptionBoxes[i]).checked;
  }
  WriteCarbonFootprint();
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
  MirrorCustomSelections();
  // WriteCarbonFootprint stored only the text of the factors; this is where their values reach the
  // state.
  for (std::size_t i = 0; i < kFactorFields.size(); ++i) {
    state_.*kStateCarbonFactors[i] = ParseLocalSingle(state_, (this->*kFactorFields[i]).text);
  }
  return true;
}

// Changes the state and the fields but writes nothing to the store. OK makes the reset lasting
// through Save_Opt, and a cancel takes it back through the copy in FormClose.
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

// Makes a project's units, currency and custom titles the ones in effect. The short currency name
// goes into the state before SetCurrency, which needs it for both the symbol and the subunit.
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
  // Units and currency are stored at once; the titles wait in their fields until Save_Opt writes
  // them.
  REGIST.OpenSection();
  Write(REGIST, setting::PowerUnitsKW, state_.PowerUnitsKW);
  Write(REGIST, setting::CurrencyMode, static_cast<int>(state_.CurrencyMode));
  Write(REGIST, setting::CustomCurrency, state_.CustomCurrency.str());
  REGIST.EndSection();
}

// The titles come from the fields and not from the state, so ShowProjectChoices has to fill those
// fields for a loaded project.
void TMULTIP::TakeCustomTitles(Project& project) const {
  project.custom1.title = CustomTitle1.text;
  project.custom2.title = CustomTitle2.text;
}

StoredSetupTexts TMULTIP::ShownTexts() const {
  // The order is that of the members of StoredSetupTexts: currency, the two closing lines, then
  // prepared-by before company. All are strings, so a swap would still compile.
  return {CURRCUSTOM.text, Closing_Line1.text, Closing_Line2.text, PRBY.text, CompanyInfo.text};
}

// Direction 0 runs the bound fields in Show mode, any other number in Store mode. Of the drive's
// curve only VFDE100 takes part, since its lower steps have no parameter of their own.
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
  // While a project is active its units and currency are fixed, so these controls are shown but
  // locked.
  const bool unitsEditable = !state_.ProjectActive;
  PowerUnitsGroupEnabled = CurrencyGroupEnabled = unitsEditable;
  KW.enabled = HP.enabled = CURRCUSTOM.enabled = unitsEditable;
  for (const RadioField button : kCurrencyButtons) (this->*button).enabled = unitsEditable;
  KW.checked = state_.PowerUnitsKW;
  HP.checked = !KW.checked;
  Tick(*this, kCurrencyButtons,
       static_cast<int>(CurrencyOr(static_cast<int>(state_.CurrencyMode), CurrencyMode::Dollar)));
  CURRCUSTOM.text = state_.CustomCurrency;
  for (std::size_t i = 0; i < kOptionBoxes.size(); ++i) {
    (this->*kOptionBoxes[i]).checked = state_.*kOptionSettings[i].flag;
  }
  ShowCurvesAndFactors();
  CustomTitle1.text = state_.CustomTitle1Text;
  CustomTitle2.text = state_.CustomTitle2Text;
  // Save_Opt takes the internal flags back from these boxes, so they must carry the current flags
  // before an OK.
  for (std::size_t i = 0; i < kMethodBoxes.size(); ++i) (this->*kMethodBoxes[i]).checked = this->*kMethodFlags[i];
  TickCustomSelections();
  TickCarbonChoice();
  LOGOFILEN.text = LOGOFILENHint = state_.LogoFileName;
  Closing_Line1.text = state_.ClosingLine1;
  Closing_Line2.text = state_.ClosingLine2;
  // The shared state has no copy of the two memos, so they are read from the store each time.
  // After a cancel this also drops what was typed into them.
  REGIST.OpenSection();
  PRBY.text = MemoText(Read(REGIST, setting::PreparedBy));
  CompanyInfo.text = MemoText(Read(REGIST, setting::CompanyInfo));
  REGIST.EndSection();
}

// The copy in shownWith_ is what a cancel restores, so it is taken before the user can change
// anything. Clearing closed_ lets MULTEXIT check the fields again.
void TMULTIP::FormShow() {
  shownWith_ = state_;
  closed_ = false;
  ShowSettings();
  PageControl1Click();
}

// Any result but Ok puts the copy back and refills the fields, which also undoes a reset and a
// logo name changed by VIEVLogo. The copy is dropped afterwards, so a second close without a
// FormShow between leaves the state alone.
void TMULTIP::FormClose(ModalResult result) {
  if (result == ModalResult::Ok) {
    Set_Fields(1);
  } else if (shownWith_) {
    state_ = *shownWith_;
    ShowSettings();
  }
  shownWith_.reset();
  // Once this is set, MULTEXIT no longer changes a field or marks the project as modified.
  closed_ = true;
}

void TMULTIP::PageControl1Click() {
  const int last = static_cast<int>(PageControl1.pageCaptions.size()) - 1;
  GoBack_button.visible = PageControl1.activePageIndex != PagePreferences;
  NextButton.visible = PageControl1.activePageIndex != last;
}

void TMULTIP::SelectPage(int page) {
  const int last = static_cast<int>(PageControl1.pageCaptions.size()) - 1;
  // Five captions make 4 the last page: a request for 7 ends on 4, one for -1 on 0.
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
  // Saving comes first, so that WritesFailed can answer for these writes as well.
  Save_Opt();
  // The settings are in effect for this run either way; the user must not believe them kept.
  if (REGIST.WritesFailed()) {
    platform_.dialogs.Message(MessageKind::Warning, T(text::NotStored), MessageButtons::Ok);
  }
  return ModalResult::Ok;
}

// Nothing is undone here; FormClose restores the state when it gets this result.
ModalResult TMULTIP::cancel_buttonClick() { return ModalResult::Cancel; }

void TMULTIP::BitBtn20Click() { SET_DEFAULT(); }

// The logo window works on state_.LogoFileName, so the field's text is handed over first. An
// accepted picture comes back into the field; otherwise the field keeps its text, and Save_Opt
// later takes the name from the field.
void TMULTIP::VIEVLogo() {
  state_.LogoFileName = LOGOFILEN.text;
  platform_.windows.ShowModal(WindowId::TCLG);
  if (state_.LogoAccepted) LOGOFILEN.text = state_.LogoFileName;
  LOGOFILENHint = state_.LogoFileName;
}

void TMULTIP::HelpKeyPressed() { platform_.help.ShowTopic("HLP_CONTENTS"); }

bool TMULTIP::MULTkeyPress(char32_t key) const { return IsNumberKey(SeparatorsOf(state_), key); }

// Checks a number field when it is left: its tag finds the parameter, whose limits and decimals
// then apply. A field without a parameter, an empty one, or a window already closed is left as it
// is.
void TMULTIP::MULTEXIT(Edit& field) {
  const ParameterEntry* entry = table_.Entry(field.tag);
  if (entry == nullptr || field.text.empty() || closed_) return;
  float value = ParseLocalSingle(state_, field.text);
  // This works on `value` itself, so the text has to be formatted after it to show the number that
  // was accepted.
  TakeBackToLimit(*entry, value, platform_.dialogs);
  field.text = FormatGrouped(state_, ShownDecimals(entry->listNumber, entry->Decimals()), value);
  state_.ProjectModified = true;
}

}  // namespace fvx
