/*
 * Runs the wizard that takes a project's data, computes its estimate and shows the results. The
 * number fields are loaded from the parameter table and stored back to it by set_fields, while the
 * estimate reads the field texts directly, so typed values count before they are stored. Leaving a
 * duty field, changing page or stepping on leads to RunEnergyEstimation, which computes only when
 * the shares total 100 and keeps the result in computed_ for the page and the overview. FormShow
 * has to run first, since it fills the fields from the current project.
 */
#include "core/analysis/TFANFORM.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/CarbonSourceChoice.h"
#include "core/analysis/EnergyResultsPage.h"
#include "core/analysis/ShownPage.h"
#include "core/analysis/SystemTermsLine.h"
#include "core/analysis/TFANFORMTexts.h"
#include "core/document/Project.h"
#include "core/format/NumberFormat.h"
#include "core/parameters/BuiltInParameters.h"
#include "core/parameters/ParameterFields.h"
#include "core/parameters/ParameterLimit.h"
#include "core/parameters/ParameterTable.h"
#include "core/parameters/TypingRoom.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Help.h"
#include "core/setup/TMULTIP.h"
#include "core/state/ApplicationCode.h"
#include "core/state/ProjectState.h"
#include "core/state/ProjectTextCharacters.h"
#include "core/text/Utf8.h"

namespace fvx {
namespace {

namespace t = fanform_text;

std::string Text(const char* key) { return TFANFORMTexts().Text(key); }

}  // namespace

// Sets the texts that hold for every project; those that depend on the units, currency or
// application are left to ShowUnitLabels, which runs at each showing.
void TFANFORM::InitialiseCaptions() {
  NOTE1.text = Text(t::Note1);
  NOTE2.text = Text(t::Note2);
  NOTE3.text = Text(t::Note3);
  for (Button* reset : {&ResetStep1, &BitBtn19}) reset->caption = Text(t::ResetButton);
  ImportDuty.caption = Text(t::ImportDutyButton);
  for (Button* help : {&HelpStep1, &Help, &BitBtn7, &BitBtn12, &BitBtn10}) help->caption = Text(t::HelpButton);
  for (Button* next : {&ContinueStep1, &ContinueStep2, &ContinueStep4, &ContinueStep5})
    next->caption = Text(t::ContinueButton);
  for (Button* back : {&GoBackStep1, &GoBackStep2, &GoBackStep4, &GoBackStep5, &GoBackStep6})
    back->caption = Text(t::GoBackButton);
  GoBackStep1.hint = Text(t::GoBackMainHint);
  ReportLayout.caption = Text(t::ReportLayoutButton);
  CFPButton.caption = Text(t::CarbonSettingsButton);
  BitBtn14.caption = Text(t::SaveEstimationButton);
  BitBtn15.caption = Text(t::CloseButton);
  FLD01A.text = Text(t::CostPerKwh);
  FLD02A.text = Text(t::MotorPowerLabel);
  FLD03A.text = Text(t::MotorEfficiencyLabel);
  FLD04A.text = Text(t::DriveEfficiencyLabel);
  FLD05A.text = Text(t::IncentiveLabel);
  FLD06A.text = Text(t::VfdCostLabel);
  MotorLoadLabel.text = Text(t::MotorLoadLabel);
  MinimumSpeedLabel.text = Text(t::MinimumSpeedLabel);
  InstalledLabel.text = Text(t::InstalledLabel);
  DriveLifeLabel.text = Text(t::DriveLifeLabel);
  DiscountRateLabel.text = Text(t::DiscountRateLabel);
  PriceRiseLabel.text = Text(t::PriceRiseLabel);
  HDR01A.text = Text(t::Hdr01);
  HDR02A.text = Text(t::Hdr02);
  HDR03A.text = Text(t::Hdr03);
  HDR04A.text = Text(t::Hdr04);
  HDR05A.text = Text(t::Hdr05);
  HDR06A.text = Text(t::Hdr06);
  HDR07A.text = Text(t::Hdr07);
  HDR08A.text = Text(t::Hdr08);
  HDR09A.text = Text(t::Hdr09);
  PROJECTNM01A.text = Text(t::ProjectNm01);
  LBLAH01A.text = Text(t::Lblah01);
  PAGELBL01A.text = Text(t::PageLbl01);
  LabelMustEqual100.text = Text(t::MustEqual100);
  Incentive01.caption = Text(t::OneTimeIncentive);
  Incentive02.caption = Text(t::YearlyIncentive);
  CBFP_SELECT.caption = Text(t::IncludeCarbonFootprint);
  WeightLabel.text = Text(t::WeightDesign);
}

std::array<Edit*, 28> TFANFORM::NumericFields() {
  // The position matters: the first 19 fields stand for parameters 1 to 19, and FieldOfParameter
  // looks them up by number less one. Parameter 12, for one, is A112.
  return {&A101, &A102, &A103, &A104, &A105, &A106, &A107, &A108, &A109, &A110, &A111, &A112, &A113, &A114,
          &A115, &A116, &A117, &A118, &A119, &A173, &A175, &A179, &A180, &A181, &A182, &A184, &A185, &A186};
}

TFANFORM::TFANFORM(ProjectState& state, ParameterTable& parameters, TMULTIP& setup, const Platform& platform)
    : Charts(state, computed_), state_(state), parameters_(parameters), setup_(setup), platform_(platform) {
  PageControl1.pageCaptions = {Text(t::PageCustomer), Text(t::PageSystem), Text(t::PageEstimation), Text(t::PageGraphs),
                               Text(t::PageReport)};
  PageControl1.activePageIndex = PageCustomer;
  InitialiseCaptions();
  for (Edit* field : CustomerFields()) field->maxLength = static_cast<int>(kProjectTextCharacters);
  // A173 and A175 stay out of sight because they only carry the choices of the incentive buttons
  // and the carbon box into the parameter table.
  A107.visible = A173.visible = A175.visible = false;
  Caption = state_.ProgramTitle;
  FormActivate();
  for (Edit* field : NumericFields()) {
    // The tag of a field is the number of its parameter; a field without an entry keeps its
    // length.
    if (const ParameterEntry* entry = parameters_.Entry(field->tag))
      field->maxLength = TypingRoom(*entry, SeparatorsOf(state_), field == &A105 ? 8 : 6);
  }
  // Set only after the fields are bound, because PageControl1Change returns early until then and
  // so computes nothing from a form still being prepared.
  state_.WizardReady = true;
  state_.GraphType = SeriesKind::Bar;
}

// ---- Window events

// The incentive kind is shown before anything is computed: the paybacks depend on it, and the
// first results shown must be those of this project's kind.
void TFANFORM::FormShow() {
  // Forgets the curve already warned of, so each showing of the wizard warns once more if the
  // estimate still stops there.
  warnedCurve_.reset();
  ShowUnitLabels();
  RefreshCustomerNote();
  LimitNote.text.clear();
  PageControl1.activePageIndex = PageCustomer;
  if (state_.WizardReady) set_fields(0);
  ShowIncentiveAndCarbonChoice();
  // The stored efficiency is a fraction, so 0.965 is shown as 96.5 with two decimals.
  DRIVEEFF.text = FormatGrouped(state_, 2, state_.EfficiencyCurves[CurveVFDE][0] * 100);
  // A duty cycle that totals 100 brings the results up to date here.
  RefreshDutyDisplay();
  SetCaption();
  if (GraphsWanted) Charts.PrepareGraphPage();
}

bool TFANFORM::UnsavedChanges() const { return state_.ProjectModified; }

void TFANFORM::FormActivate() {
  BindParameterFields(parameters_, state_, platform_, [this](int listNumber) { return BoundFieldOf(listNumber); });
}

void TFANFORM::FormDeactivate() { set_fields(1); }

void TFANFORM::ShowUnitLabels() {
  Power_Label.text = PowerUnitText(state_.PowerUnitsKW);
  // One horsepower is 0.7457 kW, so a motor power in HP times this factor is in kW: 100 HP gives
  // 74.57. Label and factor are set together so that they speak of the same unit.
  state_.PowerFactor = state_.PowerUnitsKW ? 1.0 : 0.7457;
  Currency_label.text = state_.CurrencySymbol;
  Currency_label2.text = state_.CurrencySubunit;
  CompanyIncentiveLabel.text = IncentiveUnitText(state_.CurrencySymbol.str(), state_.PowerUnitsKW);
  StaticShareLabel.text = StaticShareCaption(state_.ApplicationCode);
  ShutoffHeadLabel.text = ShutoffHeadCaption(state_.ApplicationCode);
}

// The caption names the application whatever the duty cycle, so it never names the one of an
// earlier project.
void TFANFORM::SetCaption() {
  if (state_.ApplicationCode == ApplicationCode::Fan) Caption = state_.ProgramTitle + Text(t::ActiveFan);
  if (state_.ApplicationCode == ApplicationCode::Pump) Caption = state_.ProgramTitle + Text(t::ActivePump);
}

void TFANFORM::ShowIncentiveAndCarbonChoice() {
  const ParameterEntry* incentive = parameters_.Entry(73);
  const ParameterEntry* carbon = parameters_.Entry(75);
  // Rounding turns the stored number into a yes or no. The second button is the opposite of the
  // first, so exactly one is checked, and a missing entry means the yearly kind.
  Incentive01.checked = incentive != nullptr && std::lround(incentive->value) != 0;
  Incentive02.checked = !Incentive01.checked;
  CBFP_SELECT.checked = carbon != nullptr && std::lround(carbon->value) != 0;
}

// ---- Fields and parameters

void TFANFORM::set_fields(int mode) {
  for (Edit* field : NumericFields()) {
    // Must come before the store below: once the table holds the new value, field and table agree
    // and the change would go unnoticed.
    if (mode == static_cast<int>(FieldMode::Store)) MarkIfChanged(*field);
    INITIALIZE_EDIT(*field, static_cast<FieldMode>(mode), parameters_, state_, platform_);
  }
  if (mode == static_cast<int>(FieldMode::Store)) {
    // The installed control is a list rather than a number field, so NumericFields does not cover
    // it.
    StoreInstalledChoice();
  } else {
    const ParameterEntry* entry = parameters_.Entry(A183.tag);
    ShowInstalledChoice(entry != nullptr ? static_cast<int>(std::lround(entry->value)) : 0);
  }
}

// A project may name a control the application does not compare (a damper on a pump, a custom
// control switched off): it is listed too, so that the choice is shown and kept as it is.
void TFANFORM::ShowInstalledChoice(int code) {
  const EstimateWording wording = Wording();
  std::vector<int> codes{0, static_cast<int>(InstalledControl::NoSpeedControl)};
  if (state_.ApplicationCode == ApplicationCode::Pump) {
    codes.push_back(static_cast<int>(InstalledControl::ThrottlingValve));
  } else {
    codes.push_back(static_cast<int>(InstalledControl::OutletDamper));
    codes.push_back(static_cast<int>(InstalledControl::InletVane));
  }
  if (state_.Custom1Selected) codes.push_back(static_cast<int>(InstalledControl::Custom1));
  if (state_.Custom2Selected) codes.push_back(static_cast<int>(InstalledControl::Custom2));
  // For a pump that names an outlet damper, the damper is added after the valve and the custom
  // controls. A code that stands for no method is not added, and the choice then falls back to the
  // first item, not given.
  if (std::find(codes.begin(), codes.end(), code) == codes.end() && InstalledMethodOf(code)) codes.push_back(code);
  A183.items.clear();
  for (const int listed : codes) {
    const std::optional<ComparedMethod> method = InstalledMethodOf(listed);
    A183.items.push_back(method ? MethodName(*method, wording) : Text(t::InstalledNotGiven));
  }
  // Runs parallel to the items, which hold only names; InstalledCodeShown needs it to turn the
  // index back into a code. Both must be rebuilt together.
  InstalledCodes = codes;
  const auto at = std::find(codes.begin(), codes.end(), code);
  A183.itemIndex = at != codes.end() ? static_cast<int>(at - codes.begin()) : 0;
  A183.enabled = true;
}

void TFANFORM::StoreInstalledChoice() {
  if (ParameterEntry* entry = parameters_.Entry(A183.tag)) entry->value = static_cast<float>(InstalledCodeShown());
}

int TFANFORM::InstalledCodeShown() const {
  const int index = A183.itemIndex;
  // An index outside the list, such as -1 for no selection, counts as code 0.
  return index >= 0 && index < static_cast<int>(InstalledCodes.size()) ? InstalledCodes[index] : 0;
}

// Like a number field, the choice reaches the table when the fields are stored, and the figures
// follow it at the next page change.
void TFANFORM::A183Change() {
  const ParameterEntry* entry = parameters_.Entry(A183.tag);
  if (entry != nullptr && InstalledCodeShown() != std::lround(entry->value)) MarkModified();
}

std::string TFANFORM::ShownValue(const ParameterEntry& entry, float value) const {
  return FormatGrouped(state_, entry.Decimals(), value);
}

void TFANFORM::MarkIfChanged(const Edit& field) {
  const ParameterEntry* entry = parameters_.Entry(field.tag);
  // Both values are compared as shown, not as stored: with one decimal, a stored 12.345 against a
  // field reading 12.3 is no change, because both come out as 12.3.
  if (entry != nullptr &&
      ShownValue(*entry, ParseLocalSingle(state_, field.text)) != ShownValue(*entry, entry->value)) {
    MarkModified();
  }
}

void TFANFORM::MarkModified() {
  // The status bar is told only at the first change; later ones find the flag set.
  if (state_.ProjectModified) return;
  state_.ProjectModified = true;
  if (UpdateStatusBar) UpdateStatusBar();
}

// The real-system terms, the installed control and the drive's life belong to the project like
// its operating data: a new project starts without them.
void TFANFORM::set_default_values() {
  for (int number = 1; number <= 19; ++number) ResetParameter(number);
  // Relies on the parameter numbers between these two being consecutive and belonging to the
  // project, since it resets every one of them. Only the table changes; the number fields follow
  // when set_fields loads them.
  for (int number = kStaticShareParameter; number <= kPriceRiseParameter; ++number) ResetParameter(number);
  // Cleared directly rather than through CustomerTextChanged, which would mark the new project as
  // modified.
  for (Edit* field : CustomerFields()) field->text.clear();
}

void TFANFORM::ResetParameter(int number) {
  if (ParameterEntry* entry = parameters_.Entry(number)) entry->value = BuiltInParameters()[number - 1].defaultValue;
}

Edit* TFANFORM::FieldOfParameter(int listNumber) {
  // Only these numbers follow the position in NumericFields; a later field needs its own line
  // here, or its parameter is bound to no field.
  if (listNumber >= 1 && listNumber <= 19) return NumericFields()[listNumber - 1];
  if (listNumber == 73) return &A173;
  if (listNumber == 75) return &A175;
  if (listNumber == kStaticShareParameter) return &A179;
  if (listNumber == kMotorLoadParameter) return &A180;
  if (listNumber == kMinimumSpeedParameter) return &A181;
  if (listNumber == kShutoffHeadParameter) return &A182;
  if (listNumber == kDriveLifeParameter) return &A184;
  if (listNumber == kDiscountRateParameter) return &A185;
  if (listNumber == kPriceRiseParameter) return &A186;
  return nullptr;
}

BoundField TFANFORM::BoundFieldOf(int listNumber) {
  if (listNumber == kInstalledControlParameter) return {nullptr, &A183};
  return {FieldOfParameter(listNumber)};
}

// ---- Input validation

bool TFANFORM::KEYLOCK(char32_t key) const { return IsNumberKey(SeparatorsOf(state_), key); }

// The beep alone is silent on many machines: the note says why the field shows another value.
void TFANFORM::CheckRange(Edit& field) {
  const ParameterEntry* entry = parameters_.Entry(field.tag);
  if (entry == nullptr) return;
  float value = ParseLocalSingle(state_, field.text);
  LimitNote.text.clear();
  const LimitPassed passed = TakeBackToLimit(*entry, value, platform_.dialogs);
  if (passed != LimitPassed::None) {
    // The note quotes the text as typed, so it must be built before the field is overwritten with
    // the value taken instead.
    LimitNote.text = Text(t::LimitValue) + field.text +
                     Text(passed == LimitPassed::Maximum ? t::LimitAbove : t::LimitBelow) + ShownValue(*entry, value) +
                     Text(t::LimitTaken);
  }
  // Rewritten even when no limit was passed, which gives the text the decimals of its parameter.
  field.text = ShownValue(*entry, value);
  MarkIfChanged(field);
}

void TFANFORM::A110Exit(Edit& field) {
  // The limit comes first, so the total adds the share as corrected.
  CheckRange(field);
  RefreshDutyDisplay();
}

// A text longer than the field takes (pasted, or put in by a script) is cut as the file would cut it.
void TFANFORM::CustomerTextChanged(Edit& field, const std::string& text) {
  // A maxLength of 0 means no limit.
  field.text = field.maxLength > 0 ? Utf8Prefix(text, static_cast<std::size_t>(field.maxLength)) : text;
  state_.ProjectModified = true;
  if (UpdateStatusBar) UpdateStatusBar();
}

int TFANFORM::DutyTotal() {
  const auto fields = DutyFields();
  int total = 0;
  for (int k = 0; k < 10; ++k) {
    state_.DutyCycleText[k] = fields[k]->text;
    // Reads the text back from the state, so the total is of what the state holds. Asking for the
    // total thus also refreshes the state's duty texts, a side effect that DutyTotalValid and
    // RefreshDutyDisplay share.
    total += ParseLocalInteger(state_, state_.DutyCycleText[k].str());
  }
  return total;
}

bool TFANFORM::DutyTotalValid() {
  const int total = DutyTotal();
  if (total == 100) return true;
  // Only the page with the duty fields explains the refusal; elsewhere the answer is a silent
  // false.
  if (PageControl1.activePageIndex == PageSystem) {
    platform_.dialogs.Message(MessageKind::Error, DutyTotalMessage(total, SeparatorsOf(state_)), MessageButtons::Ok);
  }
  return false;
}

void TFANFORM::RefreshDutyDisplay() {
  const int total = DutyTotal();
  const bool complete = total == 100;
  Charts.SetDutyBarsValid(complete);
  Label50.text = FormatGrouped(state_, 0, total) + "%";
  Label50.colour = complete ? colours::Black : colours::Red;
  LabelMustEqual100.visible = !complete;
  // With any other total the earlier estimate stays in computed_: shares adding up to 90 show 90%
  // in red and compute nothing.
  if (complete) RunEnergyEstimation();
}

// ---- Navigation

void TFANFORM::CONTINUECLICK() {
  if (!DutyTotalValid()) return;
  RunEnergyEstimation();
  // The page turns only after the estimate has run, so the next one opens on current figures; the
  // last page stays put.
  if (PageControl1.activePageIndex < PageReport) ++PageControl1.activePageIndex;
}

void TFANFORM::GOBACKCLICK() {
  if (!DutyTotalValid()) return;
  RunEnergyEstimation();
  if (PageControl1.activePageIndex > PageCustomer) --PageControl1.activePageIndex;
}

void TFANFORM::GoBackStep1Click() { modalResult = ModalResult::Cancel; }

// Returning to System Data is itself a page change: that one explains the refusal, over the page
// that holds the duty cycle, which is shown first.
void TFANFORM::PageControl1Change() {
  if (!state_.WizardReady) return;
  if (DutyTotalValid()) {
    RunEnergyEstimation();
  } else if (PageControl1.activePageIndex != PageSystem) {
    PageControl1.activePageIndex = PageSystem;
    if (ShowControls) ShowControls();
    // The second call finds the System page active, so it shows the box and goes no deeper.
    PageControl1Change();
  }
}

// ---- Calculation and results

void TFANFORM::RunEnergyEstimation() {
  if (DutyTotalValid()) {
    const ApplicationCode application = state_.ApplicationCode;
    if (IsFanOrPump(application)) {
      // The order is fixed: the page is drawn from computed_, and the warning comes last, so its
      // box opens over results already brought up to date.
      ComputeEnergy(application);
      ShowEnergyResults(application);
      WarnOfUnusableCurve();
    }
    if (GraphsWanted) Charts.DrawSelectedGraph(Charts.SelectionGraphType.itemIndex);
  }
  // The duty chart follows the shares even when their total is wrong.
  if (GraphsWanted) Charts.RefreshDutyChart();
}

void TFANFORM::ComputeEnergy(ApplicationCode application) { computed_ = EstimateOf(application); }

Estimate TFANFORM::EstimateShown() const { return EstimateOf(state_.ApplicationCode); }

Estimate TFANFORM::EstimateOf(ApplicationCode application) const {
  EstimateInputs inputs = EstimateInputsOf(EnergyInputsOf(state_, EnergyFields(), application));
  inputs.custom1Compared = state_.Custom1Selected;
  inputs.custom2Compared = state_.Custom2Selected;
  inputs.yearlyIncentive = Incentive02.checked;
  inputs.carbonFactor = ChosenCarbonFactor(state_, CarbonChoice());
  inputs.installedControl = InstalledCodeShown();
  const Separators separators = SeparatorsOf(state_);
  inputs.life = {ParseLocalInteger(separators, A184.text), ParseLocalNumber(separators, A185.text),
                 ParseLocalNumber(separators, A186.text)};
  // The qualifier is needed: inside the class the plain name means the member, which hides the
  // function of the namespace.
  return fvx::EstimateOf(inputs);
}

EstimateWording TFANFORM::Wording() const { return WordingOf(state_, CarbonChoice()); }

EnergyFieldTexts TFANFORM::EnergyFields() const {
  // Matched by position, so the order must stay that of EnergyFieldTexts; A107 is not among them.
  return {A101.text, A102.text, A103.text, A104.text, A105.text, A106.text,
          A108.text, A109.text, A179.text, A180.text, A181.text, A182.text};
}

// The page is the estimate of the last computation in the words the report gives it.
void TFANFORM::ShowEnergyResults(ApplicationCode application) {
  if (computed_.application != application) return;
  EnergyResultsPage(*this).Show(computed_, PageOf(computed_, Wording(), state_.ApplicationType));
}

// Named as the setup dialog names the curve, where the value is changed.
void TFANFORM::WarnOfUnusableCurve() {
  const std::optional<CurveStep> at = computed_.stoppedAt;
  // The same stop is reported once, however often the estimate runs. A computation that gets
  // through stores an empty value here, so the stop is reported again if it returns.
  if (at == warnedCurve_) return;
  warnedCurve_ = at;
  if (!at) return;
  platform_.dialogs.Message(MessageKind::Warning, UnusableCurveMessage(*at, SeparatorsOf(state_)), MessageButtons::Ok);
}

CarbonSourceChoice TFANFORM::CarbonChoice() const {
  CarbonSourceChoice carbon;
  carbon.checked = {setup_.CFP01.checked, setup_.CFP02.checked, setup_.CFP03.checked, setup_.CFP04.checked};
  // The order of the four must match the factors in ChosenCarbonFactor: coal, gas, oil, custom.
  // The last takes its name from a text, not a button caption.
  carbon.source = {setup_.CFP01.caption, setup_.CFP02.caption, setup_.CFP03.caption, setup_.CFPDES.text};
  carbon.pounds = setup_.W01.caption;
  carbon.kilograms = setup_.W02.caption;
  carbon.introduction = Text(t::CarbonIntroduction);
  return carbon;
}

void TFANFORM::MethodButtonClick(const MethodButton& button) {
  switch (button.onClick) {
    case MethodClick::LINE1Click: return LINE1Click();
    case MethodClick::LINE2Click: return LINE2Click();
    case MethodClick::LINE3Click: return LINE3Click();
    case MethodClick::LINE4Click: return LINE4Click();
    case MethodClick::LINECUSTOM1Click: return LINECUSTOM1Click();
    case MethodClick::LINECUSTOM2Click: return LINECUSTOM2Click();
  }
}

void TFANFORM::LINE1Click() {
  platform_.dialogs.Message(MessageKind::Information, Text(t::NoSpeedControlInfo), MessageButtons::Ok);
}

// The overview numbers a pump's valve 3, the number of the fan's inlet vane, which a pump lacks.
std::optional<ControlMethod> TFANFORM::OverviewMethodOf(MethodClick click) const {
  switch (click) {
    case MethodClick::LINE1Click: return std::nullopt;
    case MethodClick::LINE2Click: return ControlMethod::Vfd;
    case MethodClick::LINE3Click:
      return state_.ApplicationCode == ApplicationCode::Pump ? ControlMethod::VaneOrValve : ControlMethod::OutletDamper;
    case MethodClick::LINE4Click:
      if (state_.ApplicationCode == ApplicationCode::Fan) return ControlMethod::VaneOrValve;
      // LINE4 stands for a method only on a fan, so for a pump the click opens nothing.
      return std::nullopt;
    case MethodClick::LINECUSTOM1Click: return ControlMethod::Custom1;
    case MethodClick::LINECUSTOM2Click: return ControlMethod::Custom2;
  }
  return std::nullopt;
}

void TFANFORM::OpenOverviewOf(MethodClick click) {
  if (const std::optional<ControlMethod> method = OverviewMethodOf(click)) OpenOverview(*method);
}

void TFANFORM::LINE2Click() { OpenOverviewOf(MethodClick::LINE2Click); }
void TFANFORM::LINE3Click() { OpenOverviewOf(MethodClick::LINE3Click); }
void TFANFORM::LINE4Click() { OpenOverviewOf(MethodClick::LINE4Click); }
void TFANFORM::LINECUSTOM1Click() { OpenOverviewOf(MethodClick::LINECUSTOM1Click); }
void TFANFORM::LINECUSTOM2Click() { OpenOverviewOf(MethodClick::LINECUSTOM2Click); }

// The overview shows the per-step figures of one method, computed afresh; the page keeps its labels.
// A computation that stopped part-way has no figures to show.
void TFANFORM::OpenOverview(ControlMethod method) {
  const ApplicationCode application = state_.ApplicationCode;
  if (!DutyTotalValid() || !IsFanOrPump(application)) return;
  ComputeEnergy(application);
  if (!SelectOverview(method)) return;
  platform_.windows.ShowModal(WindowId::TCALCREP);
}

bool TFANFORM::SelectOverview(ControlMethod method) {
  if (!computed_.complete) return false;
  // The overview window is opened by its id alone, so the state has to carry the application and
  // method before it is shown.
  state_.OverviewApplication = state_.ApplicationCode;
  state_.OverviewMethod = method;
  return true;
}

// ---- Other buttons and choices

// Emptying an empty text changes nothing, so it marks nothing.
void TFANFORM::ResetStep1Click() {
  for (Edit* field : CustomerFields()) {
    if (!field->text.empty()) CustomerTextChanged(*field, {});
  }
}

void TFANFORM::HelpStep1Click() { platform_.help.ShowTopic("STEP1"); }
void TFANFORM::HelpClick() { platform_.help.ShowTopic("STEP2"); }
void TFANFORM::BitBtn7Click() { platform_.help.ShowTopic("STEP4"); }
void TFANFORM::BitBtn12Click() { platform_.help.ShowTopic("STEP5"); }
void TFANFORM::BitBtn10Click() { platform_.help.ShowTopic("STEP6"); }

void TFANFORM::HelpKeyPressed() {
  // Indexed by page, so the order must be that of the pages, and the range check below keeps the
  // index inside it.
  static constexpr void (TFANFORM::*kPageHelp[])() = {&TFANFORM::HelpStep1Click, &TFANFORM::HelpClick,
                                                      &TFANFORM::BitBtn7Click, &TFANFORM::BitBtn12Click,
                                                      &TFANFORM::BitBtn10Click};
  const int page = PageControl1.activePageIndex;
  if (page >= PageCustomer && page <= PageReport) (this->*kPageHelp[page])();
}

void TFANFORM::BitBtn19Click() {
  const auto fields = DutyFields();
  for (int k = 0; k < 10; ++k) {
    // Share k is parameter 10 + k, held at index 9 + k because the numbers count from 1.
    fields[k]->text = FormatGrouped(state_, 0, BuiltInParameters()[9 + k].defaultValue);
    MarkIfChanged(*fields[k]);
  }
  RefreshDutyDisplay();
}

void TFANFORM::TakeMeasuredDuty(const std::array<int, 10>& shares, const std::optional<std::array<int, 3>>& hours) {
  const auto fields = DutyFields();
  for (int k = 0; k < 10; ++k) fields[k]->text = FormatGrouped(state_, 0, shares[k]);
  if (hours) {
    // The three hour figures fill the first three operation fields, and without them those fields
    // keep what they had.
    const std::array<Edit*, 3> operation{&A101, &A102, &A103};
    for (int i = 0; i < 3; ++i) operation[i]->text = FormatGrouped(state_, 0, (*hours)[i]);
  }
  MarkModified();
  // Comes last because it totals the new texts and, at 100, computes with the new hours too.
  RefreshDutyDisplay();
}

void TFANFORM::CFPButtonClick() {
  OpenSetupPage(TMULTIP::PageCarbonFootprint);
  // The carbon choice is read from the setup's own controls, so the estimate has to run again once
  // the dialog closes.
  RunEnergyEstimation();
}

void TFANFORM::BitBtn14Click() {
  // The fields must reach the table first, or the save would miss the latest typing.
  set_fields(1);
  if (SaveProject) SaveProject();
}

void TFANFORM::BitBtn15Click() { modalResult = ModalResult::Cancel; }
void TFANFORM::NOTE3Click() { OpenSetupPage(TMULTIP::PageReportLayout); }
void TFANFORM::ReportLayoutClick() { OpenSetupPage(TMULTIP::PageReportLayout); }

void TFANFORM::OpenSetupPage(int page) {
  setup_.SelectPage(page);
  platform_.windows.ShowModal(WindowId::TMULTIP);
  RefreshCustomerNote();
  // The setup may have renamed the custom controls or changed which are compared.
  ShowInstalledChoice(InstalledCodeShown());
}

void TFANFORM::Incentive01Click() {
  Incentive01.checked = true;
  Incentive02.checked = false;
  // The hidden field carries the choice, 1 for the one-time kind, and is compared with the table,
  // so clicking the kind already stored marks nothing.
  A173.text = "1";
  MarkIfChanged(A173);
}

void TFANFORM::Incentive02Click() {
  Incentive01.checked = false;
  Incentive02.checked = true;
  A173.text = "0";
  MarkIfChanged(A173);
}

void TFANFORM::CBFP_SELECTClick() {
  A175.text = CBFP_SELECT.checked ? "1" : "0";
  MarkIfChanged(A175);
}

void TFANFORM::RefreshCustomerNote() { NOTE1.visible = NOTE2.visible = NOTE3.visible = !state_.ShowCustomerInfo; }

}  // namespace fvx
