#pragma once
// The model shared by the two formula calculator windows: their controls, the run of every
// formula (read the group's fields, compute, show the result with its unit or the error text,
// refresh every field), the range checks made when a field is left, the three-phase choice and
// the page navigation. The windows differ in their texts, start values and the seven formulas
// whose units differ, which they supply.
#include <string>
#include <vector>

#include "core/forms/ComboBox.h"
#include "core/forms/Label.h"
#include "core/forms/PageControl.h"
#include "core/forms/TextTable.h"
#include "core/formulas/ElectricalFormulas.h"
#include "core/formulas/FormulaLayout.h"
#include "core/formulas/NumberField.h"

namespace fvx {

struct Platform;
struct ProjectState;
class Dialogs;
class Help;

class FormulaCalculator {
 public:
  FormulaCalculator(const ProjectState& state, const Platform& platform, const TextTable& texts);
  virtual ~FormulaCalculator() = default;
  FormulaCalculator(const FormulaCalculator&) = delete;
  FormulaCalculator& operator=(const FormulaCalculator&) = delete;

  // Handlers.
  void FormShow();
  void Update_Fields();
  bool F1KeyPress(char32_t key) const;  // true when the typed character is taken
  void FieldExit(NumberField& field);   // range check, then the field's formula
  void ListChange(ComboBox& list);      // a unit list runs its formula; the three-phase choice enables fields
  void Calculate(Formula formula);      // the "Calculate" button of a group
  void SELACChange();                   // the list beside "Select Calculation"
  void BitBtn11Click();                 // "&Go Back"
  void BitBtn13Click();                 // "&Next Page"
  void HelpClick();                     // "&Help"

  // The formulas.
  void CalcFanPower();
  void CalcPumpPower();
  void CalcRotatingPower();
  void CalcLinearPower();
  void CalcTorqueFromPower();
  void CalcTorqueFromForce();
  void CalcAccelerationTorque();
  void CalcSynchronousSpeed();
  void CalcSlip();
  void CalcResistance();
  void CalcCurrent();
  void CalcVoltage();
  void CalcThreePhase();

  const std::vector<FormulaPage>& Pages() const { return pages_; }
  std::string Text(const char* key) const { return texts_.Text(key); }

  std::string Caption;
  PageControl FMBOOK;
  Button GoBack_button, NextButton, BitBtn1, close_button;

  NumberField F1{1000}, FANPRESS{50}, FANEFF1{0.95, 6, RangeRule::Fraction};
  ComboBox PRESSURE1;
  Label FANHP;
  NumberField GPM{1000}, PUMPPRES{10}, GRAVITY1{1}, PUMPEFF1{0.95, 6, RangeRule::Fraction};
  ComboBox PRESSURE2;
  Label PUMPHP;
  NumberField TRQ1{10}, SPEED1{1750};
  Label ROTHP;
  NumberField TRQ2{100}, VELO{1000};
  Label LINEARHP;

  NumberField HP1{100}, SPEED2{1750, 6, RangeRule::PositiveSpeed};
  Label TRQ1CALC;
  NumberField FORCE1{100}, RAD{10};
  Label TRQCALC2;
  NumberField FLT{100}, BDT{50}, LRT{10};
  Label TRQCALC3;

  NumberField FREQ{60, 4}, POLES{4, 2, RangeRule::None, 0};
  Label SPD;
  NumberField SYNCSPEED{1800}, FULLSPEED{1750};
  Label SLIP;

  NumberField VOLTS{24}, AMPS{10};
  Label O1;
  NumberField VOLTS2{24}, RES1{2.4};
  Label O2;
  NumberField AMPS2{10}, RES2{2.4};
  Label O3;

  NumberField VOLT5{460}, CURR5{150}, HP5{100}, PF5{0.8, 4, RangeRule::Fraction}, EFF5{0.85, 4, RangeRule::Fraction};
  ComboBox SELAC;
  Label ACC;

 protected:
  // The formulas in the window's units; `unit` is the index in the window's pressure unit list.
  virtual double FanPower(double flow, double pressure, int unit, double efficiency) const = 0;
  virtual double PumpPower(double flow, double pressure, int unit, double gravity, double efficiency) const = 0;
  virtual double RotatingPower(double torque, double speed) const = 0;
  virtual double LinearPower(double force, double velocity) const = 0;
  virtual double TorqueFromPower(double power, double speed) const = 0;
  virtual double TorqueFromForce(double force, double radius) const = 0;
  virtual double AccelerationTorque(double fullLoad, double breakdown, double lockedRotor) const = 0;

 private:
  std::vector<FormulaPage> BuildPages();
  FormulaGroup Group(const char* heading, Formula formula, const char* calculateName, std::vector<FormulaRow> rows,
                     const char* resultName, Label& result) const;
  FormulaRow Row(const char* caption, const char* name, NumberField& field, const char* unit = nullptr) const;
  FormulaRow Row(const char* caption, const char* name, NumberField& field, const char* listName, ComboBox& list) const;
  FormulaRow ListRow(const char* caption, const char* name, ComboBox& list) const;
  // The group whose rows hold `control`, a field or a list.
  const FormulaGroup* GroupOf(const void* control) const;

  double Read(NumberField& field) const;
  void ShowResult(Label& result, double value, const std::string& unit, const std::string& error);
  ThreePhaseQuantity SelectedQuantity() const;

  const ProjectState& state_;
  Dialogs& dialogs_;
  Help& help_;
  const TextTable& texts_;
  std::vector<FormulaPage> pages_;
};

}  // namespace fvx
