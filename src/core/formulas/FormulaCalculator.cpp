/*
 * Runs the calculator windows' formulas from the text in their fields to the text in their result
 * labels. A Calc method reads its fields with Read, which stores each parsed number in the field,
 * passes the numbers to a formula and hands the outcome to ShowResult. That writes the label and
 * then rewrites the text of every field from its stored number. So a method must read its inputs
 * before it shows a result, or freshly typed text is replaced by the older number. The pages built
 * in the constructor tie fields, lists and formulas together; the refresh and the lookup of a
 * control's formula both walk them.
 */
#include "core/formulas/FormulaCalculator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <sstream>

#include "core/format/NumberFormat.h"
#include "core/formulas/FormulaTextKeys.h"
#include "core/formulas/MotorFormulas.h"
#include "core/platform/Dialogs.h"
#include "core/platform/Help.h"
#include "core/platform/Platform.h"
#include "core/state/ProjectState.h"

namespace fvx {
namespace key = formula_text;
namespace {

// Splits at line feeds, one list item a line. Empty text gives no items, and a line feed at the
// very end adds no blank item: "a\nb\n" gives two.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The selection of a list, inside its items (the first when nothing is selected).
int SelectedIndex(const ComboBox& list) {
  // The bound is held at 0 for an empty list because std::clamp is undefined when its upper limit
  // lies below its lower one. With four items, -1 gives 0 and 7 gives 3.
  const int last = std::max(0, static_cast<int>(list.items.size()) - 1);
  return std::clamp(list.itemIndex, 0, last);
}

// A result is shown as a single-precision number: a division by zero, an overflow or a value
// beyond that range is a failure.
bool Showable(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

}  // namespace

// Only references to the project state, dialogs, help and texts are kept, so these must outlive
// the calculator. No formula runs here: seven of them are pure virtual and cannot be reached while
// the base class is under construction, so results wait for FormShow.
FormulaCalculator::FormulaCalculator(const ProjectState& state, const Platform& platform, const TextTable& texts)
    : state_(state), dialogs_(platform.dialogs), help_(platform.help), texts_(texts) {
  Caption = Text(key::Caption);
  GoBack_button = {Text(key::GoBack), Text(key::GoBackHint)};
  NextButton = {Text(key::Next), Text(key::NextHint)};
  BitBtn1.caption = Text(key::Help);
  close_button.caption = Text(key::Close);
  PRESSURE1 = {Lines(Text(key::FanPressureUnits)), 0};
  PRESSURE2 = {Lines(Text(key::PumpPressureUnits)), 0};
  SELAC = {Lines(Text(key::ThreePhaseChoices)), 0};
  // The page captions and the first refresh below both walk pages_, so it has to be filled first.
  pages_ = BuildPages();
  for (const FormulaPage& page : pages_) FMBOOK.pageCaptions.push_back(page.caption);
  Update_Fields();
}

// The fourth argument is a text key, looked up here; without one the unit stays empty. The row
// keeps the field's address, not a copy.
FormulaRow FormulaCalculator::Row(const char* caption, const char* name, NumberField& field, const char* unit) const {
  return {Text(caption), name, &field, unit ? Text(unit) : std::string(), {}, nullptr};
}

// Here the fourth argument is the list's control name and is stored as it is, not looked up as a
// text. The list takes the place of a fixed unit.
FormulaRow FormulaCalculator::Row(const char* caption, const char* name, NumberField& field, const char* listName,
                                  ComboBox& list) const {
  return {Text(caption), name, &field, {}, listName, &list};
}

// With no field in the row, Update_Fields passes over it, while GroupOf can still find it through
// its list.
FormulaRow FormulaCalculator::ListRow(const char* caption, const char* name, ComboBox& list) const {
  return {Text(caption), {}, nullptr, {}, name, &list};
}

FormulaGroup FormulaCalculator::Group(const char* heading, Formula formula, const char* calculateName,
                                      std::vector<FormulaRow> rows, const char* resultName, Label& result) const {
  // The values follow the member order of FormulaGroup, so a member added in the middle of that
  // struct shifts everything after it.
  return {Text(heading), formula, std::move(rows), calculateName, {Text(key::Calculate), Text(key::CalculateHint)},
          resultName,    &result};
}

// Rows and groups point at this object's own members, which ties the pages to this one object. A
// field left out here would never be refreshed, nor would leaving it start a formula. Each field
// and list belongs in one row only, since GroupOf stops at the first match. The order of the pages
// is also the order of the captions and thus the meaning of the active page index.
std::vector<FormulaPage> FormulaCalculator::BuildPages() {
  return {
      {Text(key::PagePower),
       {Group(key::HeadingFan, Formula::FanPower, "CALC1",
              {Row(key::Flow, "F1", F1, key::FanFlowUnit),
               Row(key::Pressure, "FANPRESS", FANPRESS, "PRESSURE1", PRESSURE1),
               Row(key::FanEfficiency, "FANEFF1", FANEFF1)},
              "FANHP", FANHP),
        Group(key::HeadingPump, Formula::PumpPower, "CALC2",
              {Row(key::Flow, "GPM", GPM, key::PumpFlowUnit),
               Row(key::Pressure, "PUMPPRES", PUMPPRES, "PRESSURE2", PRESSURE2),
               Row(key::SpecificGravity, "GRAVITY1", GRAVITY1, key::GravityUnit),
               Row(key::PumpEfficiency, "PUMPEFF1", PUMPEFF1)},
              "PUMPHP", PUMPHP),
        Group(key::HeadingRotating, Formula::RotatingPower, "CALC3",
              {Row(key::Torque, "TRQ1", TRQ1, key::TorqueUnit), Row(key::Speed, "SPEED1", SPEED1, key::SpeedUnit)},
              "ROTHP", ROTHP),
        Group(key::HeadingLinear, Formula::LinearPower, "CALC4",
              {Row(key::Force, "TRQ2", TRQ2, key::ForceUnit), Row(key::Velocity, "VELO", VELO, key::VelocityUnit)},
              "LINEARHP", LINEARHP)}},
      {Text(key::PageTorque),
       {Group(key::HeadingTorque, Formula::TorqueFromPower, "BitBtn3",
              {Row(key::Power, "HP1", HP1, key::PowerUnit), Row(key::Speed, "SPEED2", SPEED2, key::SpeedUnit)},
              "TRQ1CALC", TRQ1CALC),
        Group(key::HeadingTorque, Formula::TorqueFromForce, "BitBtn4",
              {Row(key::Force, "FORCE1", FORCE1, key::ForceUnit), Row(key::Radius, "RAD", RAD, key::RadiusUnit)},
              "TRQCALC2", TRQCALC2),
        Group(key::HeadingAcceleration, Formula::AccelerationTorque, "BitBtn5",
              {Row(key::FullLoadTorque, "FLT", FLT, key::TorqueUnit),
               Row(key::BreakdownTorque, "BDT", BDT, key::TorqueUnit),
               Row(key::LockedRotorTorque, "LRT", LRT, key::TorqueUnit)},
              "TRQCALC3", TRQCALC3)}},
      {Text(key::PageMotor),
       {Group(key::HeadingSynchronous, Formula::SynchronousSpeed, "BitBtn6",
              {Row(key::Frequency, "FREQ", FREQ, key::FrequencyUnit), Row(key::Poles, "POLES", POLES)}, "SPD", SPD),
        Group(key::HeadingSlip, Formula::Slip, "BitBtn7",
              {Row(key::SynchronousSpeed, "SYNCSPEED", SYNCSPEED, key::SpeedUnit),
               Row(key::FullLoadSpeed, "FULLSPEED", FULLSPEED, key::SpeedUnit)},
              "SLIP", SLIP)}},
      {Text(key::PageOhm),
       {Group(key::HeadingResistance, Formula::Resistance, "BitBtn8",
              {Row(key::Voltage, "VOLTS", VOLTS, key::VoltUnit), Row(key::Current, "AMPS", AMPS, key::AmpUnit)}, "O1",
              O1),
        Group(key::HeadingCurrent, Formula::Current, "BitBtn9",
              {Row(key::Voltage, "VOLTS2", VOLTS2, key::VoltUnit), Row(key::Resistance, "RES1", RES1, key::OhmUnit)},
              "O2", O2),
        Group(key::HeadingVoltage, Formula::Voltage, "BitBtn10",
              {Row(key::Current, "AMPS2", AMPS2, key::AmpUnit), Row(key::Resistance, "RES2", RES2, key::OhmUnit)}, "O3",
              O3)}},
      {Text(key::PageAc),
       {Group(key::HeadingThreePhase, Formula::ThreePhase, "BitBtn12",
              {Row(key::Voltage, "VOLT5", VOLT5, key::VoltUnit), Row(key::Current, "CURR5", CURR5, key::AmpUnit),
               Row(key::Power, "HP5", HP5, key::ThreePhasePowerUnit), Row(key::PowerFactor, "PF5", PF5),
               Row(key::Efficiency, "EFF5", EFF5), ListRow(key::SelectCalculation, "SELAC", SELAC)},
              "ACC", ACC)}},
  };
}

// The unit lists keep their choices for the run themselves, so showing again restores them.
void FormulaCalculator::FormShow() {
  // The formulas parse the text of the fields, so the text must be made from the stored numbers
  // before the first one runs.
  Update_Fields();
  for (const Formula formula :
       {Formula::FanPower, Formula::PumpPower, Formula::LinearPower, Formula::RotatingPower, Formula::TorqueFromPower,
        Formula::TorqueFromForce, Formula::AccelerationTorque, Formula::SynchronousSpeed, Formula::Slip,
        Formula::Resistance, Formula::Current, Formula::Voltage, Formula::ThreePhase}) {
    // Every group is computed, not just those of the active page, so turning a page needs no run.
    // The slip formula can raise its warning here if the stored speeds call for it.
    Calculate(formula);
  }
  SELACChange();
}

// Stored numbers are the source and the text is overwritten, in all groups and not just the one
// that ran. Each field brings its own decimals: none for the poles, two for the others.
void FormulaCalculator::Update_Fields() {
  for (const FormulaPage& page : pages_) {
    for (const FormulaGroup& group : page.groups) {
      for (const FormulaRow& row : group.rows) {
        if (row.field) row.field->text = FormatGrouped(state_, row.field->decimals, row.field->value);
      }
    }
  }
}

// One rule serves every field: which keys count as part of a number depends on the separators of
// the project state, not on the field.
bool FormulaCalculator::F1KeyPress(char32_t key) const { return IsNumberKey(SeparatorsOf(state_), key); }

// Checks the text just typed, not the stored number, which is still that of the last run. For
// example, 95 typed as a fan efficiency is above 1, so it beeps, the text becomes that of 1, and
// the fan formula then reads 1.
void FormulaCalculator::FieldExit(NumberField& field) {
  if (const auto corrected = field.Corrected(ParseLocalNumber(state_, field.text))) {
    dialogs_.Beep();
    // The correction goes into the text because the run below parses the text again. Two decimals
    // are enough, as the corrections are 0.1 or 1.
    field.text = FormatGrouped(state_, 2, *corrected);
  }
  if (const FormulaGroup* group = GroupOf(&field)) Calculate(group->formula);
}

void FormulaCalculator::ListChange(ComboBox& list) {
  // Tested first because this list also sits in a row of the three-phase group, where GroupOf
  // would find it and start a run. A new choice only enables fields; the result shown stays until
  // the formula is run.
  if (&list == &SELAC) {
    SELACChange();
  } else if (const FormulaGroup* group = GroupOf(&list)) {
    Calculate(group->formula);
  }
}

// There is no default case, so a Formula value added without a case here does nothing when its
// button is pressed.
void FormulaCalculator::Calculate(Formula formula) {
  switch (formula) {
    case Formula::FanPower: return CalcFanPower();
    case Formula::PumpPower: return CalcPumpPower();
    case Formula::RotatingPower: return CalcRotatingPower();
    case Formula::LinearPower: return CalcLinearPower();
    case Formula::TorqueFromPower: return CalcTorqueFromPower();
    case Formula::TorqueFromForce: return CalcTorqueFromForce();
    case Formula::AccelerationTorque: return CalcAccelerationTorque();
    case Formula::SynchronousSpeed: return CalcSynchronousSpeed();
    case Formula::Slip: return CalcSlip();
    case Formula::Resistance: return CalcResistance();
    case Formula::Current: return CalcCurrent();
    case Formula::Voltage: return CalcVoltage();
    case Formula::ThreePhase: return CalcThreePhase();
  }
}

// The voltage field is not switched. Disabling a field leaves its number alone, and CalcThreePhase
// still reads it.
void FormulaCalculator::SELACChange() {
  const ThreePhaseUse use = ThreePhaseUses(SelectedQuantity());
  CURR5.enabled = use.amps;
  HP5.enabled = use.horsePower;
  PF5.enabled = use.powerFactor;
  EFF5.enabled = use.efficiency;
}

void FormulaCalculator::BitBtn11Click() {
  if (FMBOOK.activePageIndex > 0) --FMBOOK.activePageIndex;
}

void FormulaCalculator::BitBtn13Click() {
  // The size is cast so that the comparison is between signed numbers. With five pages, index 4
  // gives 5 < 5 and the page stays.
  if (FMBOOK.activePageIndex + 1 < static_cast<int>(FMBOOK.pageCaptions.size())) ++FMBOOK.activePageIndex;
}

void FormulaCalculator::HelpClick() { help_.ShowTopic("FORMULAS"); }

// A failed fan or pump run shows the error text rather than keeping the result of other inputs.
void FormulaCalculator::CalcFanPower() {
  // Reading into locals first fixes the order and finishes all parsing before ShowResult rewrites
  // the fields. The list contributes its position, which the derived class turns into a unit.
  const double flow = Read(F1), pressure = Read(FANPRESS), efficiency = Read(FANEFF1);
  ShowResult(FANHP, FanPower(flow, pressure, SelectedIndex(PRESSURE1), efficiency), Text(key::PowerResult),
             Text(key::Error));
}

void FormulaCalculator::CalcPumpPower() {
  const double flow = Read(GPM), pressure = Read(PUMPPRES), gravity = Read(GRAVITY1), efficiency = Read(PUMPEFF1);
  ShowResult(PUMPHP, PumpPower(flow, pressure, SelectedIndex(PRESSURE2), gravity, efficiency), Text(key::PowerResult),
             Text(key::Error));
}

void FormulaCalculator::CalcRotatingPower() {
  // These are fields of this group alone; a torque worked out on the torque page is shown there
  // and not carried over.
  const double torque = Read(TRQ1), speed = Read(SPEED1);
  ShowResult(ROTHP, RotatingPower(torque, speed), Text(key::PowerResult), Text(key::Error));
}

void FormulaCalculator::CalcLinearPower() {
  const double force = Read(TRQ2), velocity = Read(VELO);
  ShowResult(LINEARHP, LinearPower(force, velocity), Text(key::PowerResult), Text(key::Error));
}

void FormulaCalculator::CalcTorqueFromPower() {
  // The speed's range rule is applied in FieldExit, not here. A quotient that comes out infinite
  // or undefined ends as the error mark in ShowResult.
  const double power = Read(HP1), speed = Read(SPEED2);
  ShowResult(TRQ1CALC, TorqueFromPower(power, speed), Text(key::TorqueResult), Text(key::ErrorMark));
}

void FormulaCalculator::CalcTorqueFromForce() {
  const double force = Read(FORCE1), radius = Read(RAD);
  ShowResult(TRQCALC2, TorqueFromForce(force, radius), Text(key::TorqueResult), Text(key::Error));
}

void FormulaCalculator::CalcAccelerationTorque() {
  const double fullLoad = Read(FLT), breakdown = Read(BDT), lockedRotor = Read(LRT);
  ShowResult(TRQCALC3, AccelerationTorque(fullLoad, breakdown, lockedRotor), Text(key::TorqueResult),
             Text(key::ErrorMark));
}

void FormulaCalculator::CalcSynchronousSpeed() {
  const double frequency = Read(FREQ);
  // The corrected count is stored, so the formula uses it and the refresh in ShowResult puts it
  // into the box. Typing 5 gives 6 poles, and at 60 Hz the speed is 60 * 120 / 6 = 1200; typing 0
  // gives 2 poles and 3600.
  POLES.value = CorrectedPoles(Read(POLES));
  ShowResult(SPD, SynchronousSpeed(frequency, POLES.value), Text(key::SpeedResult), Text(key::Error));
}

void FormulaCalculator::CalcSlip() {
  const double synchronous = Read(SYNCSPEED), fullLoad = Read(FULLSPEED);
  // Equal speeds pass and give a slip of 0. The start values give (1800 - 1750) / 1800 * 100,
  // about 2.78 percent. Two zeros pass as well, but 0 / 0 is not a number and shows the error
  // mark.
  if (synchronous < fullLoad) {
    dialogs_.Message(MessageKind::Warning, Text(key::SlipWarning), MessageButtons::Ok);
    SLIP.text = Text(key::ErrorMark);
    // This path leaves without ShowResult, so it has to do the refresh itself.
    Update_Fields();
    return;
  }
  ShowResult(SLIP, SlipPercent(synchronous, fullLoad), Text(key::SlipResult), Text(key::ErrorMark));
}

void FormulaCalculator::CalcResistance() {
  // The three groups of this page hold separate fields, so a current typed here does not change
  // the one used for the voltage.
  const double volts = Read(VOLTS), amps = Read(AMPS);
  ShowResult(O1, Resistance(volts, amps), Text(key::OhmResult), Text(key::Error));
}

void FormulaCalculator::CalcCurrent() {
  const double volts = Read(VOLTS2), ohms = Read(RES1);
  ShowResult(O2, Current(volts, ohms), Text(key::AmpResult), Text(key::Error));
}

void FormulaCalculator::CalcVoltage() {
  const double amps = Read(AMPS2), ohms = Read(RES2);
  ShowResult(O3, Voltage(amps, ohms), Text(key::VoltResult), Text(key::Error));
}

void FormulaCalculator::CalcThreePhase() {
  // Braced values are read from left to right and must follow the member order of
  // ThreePhaseInputs. All five are read, including those disabled for the present choice, so their
  // numbers match their text before the refresh.
  const ThreePhaseInputs inputs{Read(VOLT5), Read(CURR5), Read(HP5), Read(PF5), Read(EFF5)};
  const ThreePhaseQuantity quantity = SelectedQuantity();
  const char* unit = nullptr;  // efficiency and power factor have none
  switch (quantity) {
    case ThreePhaseQuantity::Amperes: unit = key::ThreePhaseAmpResult; break;
    case ThreePhaseQuantity::HorsePower: unit = key::ThreePhaseHorsePowerResult; break;
    case ThreePhaseQuantity::Kilowatts: unit = key::ThreePhaseKilowattResult; break;
    case ThreePhaseQuantity::KiloVoltAmperes: unit = key::ThreePhaseKvaResult; break;
    case ThreePhaseQuantity::Efficiency:
    case ThreePhaseQuantity::PowerFactor: break;
  }
  // Without a unit an empty string is passed, and ShowResult then adds no trailing blank. Only
  // this group puts a blank before its error text.
  ShowResult(ACC, ThreePhase(quantity, inputs), unit ? Text(unit) : std::string(), " " + Text(key::Error));
}

// Changes the field although the method is const, because the field comes in by reference. The
// number is stored as parsed, with no range check.
double FormulaCalculator::Read(NumberField& field) const {
  field.value = ParseLocalNumber(state_, field.text);
  return field.value;
}

// The number, a blank and the unit text, which begins with a blank of its own.
void FormulaCalculator::ShowResult(Label& result, double value, const std::string& unit, const std::string& error) {
  // Has to come before the cast below, since converting a double beyond the range of float is
  // undefined. A value of 1e39 is finite but above FLT_MAX, so it shows the error text.
  if (!Showable(value)) {
    result.text = error;
  } else {
    // Single precision keeps about seven significant digits: 16777217 becomes 16777216.
    result.text = FormatGroupedReal(state_, 2, static_cast<float>(value));
    if (!unit.empty()) result.text += " " + unit;
  }
  // Runs after failures too, so the fields show the numbers that were actually used.
  Update_Fields();
}

// The position in the list is cast straight to the enum, so the items of ThreePhaseChoices must
// stand in the order of ThreePhaseQuantity.
ThreePhaseQuantity FormulaCalculator::SelectedQuantity() const {
  return static_cast<ThreePhaseQuantity>(SelectedIndex(SELAC));
}

// Compares bare addresses, so pass a field as a NumberField and a list as a ComboBox. A null
// pointer would match the first row that lacks a field or a list; the callers here pass addresses
// of real controls. The returned group stays valid because pages_ is not rebuilt after
// construction.
const FormulaGroup* FormulaCalculator::GroupOf(const void* control) const {
  for (const FormulaPage& page : pages_) {
    for (const FormulaGroup& group : page.groups) {
      for (const FormulaRow& row : group.rows) {
        if (row.field == control || row.list == control) return &group;
      }
    }
  }
  return nullptr;
}

}  // namespace fvx
