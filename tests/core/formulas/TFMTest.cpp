// The English-unit calculator as its window drives it: fields typed and left, buttons, lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formulas/TFM.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

// The window is shown in the constructor, so every test begins with the start values in the fields
// and all results calculated. State and platform must be declared before the window, which is
// constructed from them.
class TFMTest : public testing::Test {
 protected:
  TFMTest() { window.FormShow(); }

  // What the user does: type into a field, then move on.
  void Enter(NumberField& field, const std::string& text) {
    // Setting the text is only the typing. Correction, formatting and calculation happen in
    // FieldExit, so tests that set a text without calling it leave the field unprocessed on
    // purpose.
    field.text = text;
    window.FieldExit(field);
  }

  ProjectState state;
  test::FakePlatform fake;
  TFM window{state, fake.platform};
};

TEST_F(TFMTest, FirstShowingCalculatesEveryFormulaFromTheStartValues) {
  struct Case {
    const Label* result;
    const char* text;
  };
  // Some of these by hand: torque is 100 × 5252 / 1750 = 300.11, slip is 50 / 1800 = 2.78 %, and
  // the current is 100 × 746 / (1.732 × 460 × 0.8 × 0.85) = 137.70.
  const std::vector<Case> cases{
      {&window.FANHP, "1.59  HP"},       {&window.PUMPHP, "2.66  HP"},       {&window.ROTHP, "3.33  HP"},
      {&window.LINEARHP, "3.03  HP"},    {&window.TRQ1CALC, "300.11  LbFt"}, {&window.TRQCALC2, "1,000.00  LbFt"},
      {&window.TRQCALC3, "45.00  LbFt"}, {&window.SPD, "1,800.00  RPM"},     {&window.SLIP, "2.78  %"},
      {&window.O1, "2.40  Ohm(s)"},      {&window.O2, "10.00  Amp(s)"},      {&window.O3, "24.00  Volt(s)"},
      {&window.ACC, "137.70  A."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.result->text, c.text);
  }
  EXPECT_EQ(window.F1.text, "1,000.00");
  EXPECT_EQ(window.FANEFF1.text, "0.95");
  // The number of poles is shown whole, while the other fields checked here have two decimals.
  EXPECT_EQ(window.POLES.text, "4");
  EXPECT_EQ(window.RES1.text, "2.40");
  // The start values lie within their ranges, so showing the window must neither warn nor beep.
  EXPECT_TRUE(fake.dialogs.messages.empty());
  EXPECT_EQ(fake.dialogs.beeps, 0);
}

TEST_F(TFMTest, WindowTextsAndLists) {
  EXPECT_EQ(window.Caption, "Useful Formulas (English Units)");
  EXPECT_EQ(window.FMBOOK.pageCaptions,
            (std::vector<std::string>{"Horse Power", "Torque", "AC Motor", "Ohms Law", "Power AC"}));
  EXPECT_EQ(window.PRESSURE1.items, (std::vector<std::string>{"PSFt", "PSI", "in. wg."}));
  EXPECT_EQ(window.PRESSURE2.items, (std::vector<std::string>{"Water Head in feet", "PSI"}));
  // The order matters: the chosen formula goes by position in this list, as the later tests use
  // it.
  EXPECT_EQ(window.SELAC.items,
            (std::vector<std::string>{"Amperes", "Efficiency", "Power Factor", "Horse Power", "kW", "Volt-Amperes"}));
  EXPECT_EQ(window.SELAC.itemIndex, 0);
  EXPECT_EQ(window.GoBack_button.hint, "Go back one page");
  // The three-phase power field carries horsepower, as its formulas and the "Horse Power" result do.
  const FormulaRow& power = window.Pages()[4].groups[0].rows[2];
  EXPECT_EQ(power.field, &window.HP5);
  EXPECT_EQ(power.unit, "HP");
}

TEST_F(TFMTest, TypedLengthsOfTheFields) {
  // The limit concerns typing only. The program may set a longer text: F1 shows "1,000.00", eight
  // characters, with a limit of six.
  EXPECT_EQ(window.F1.maxLength, 6);
  EXPECT_EQ(window.RES2.maxLength, 6);
  EXPECT_EQ(window.FREQ.maxLength, 4);
  EXPECT_EQ(window.PF5.maxLength, 4);
  EXPECT_EQ(window.EFF5.maxLength, 4);
  EXPECT_EQ(window.POLES.maxLength, 2);
}

TEST_F(TFMTest, LeavingAnyFieldRunsTheFormulaOfItsGroup) {
  int fields = 0;
  for (const FormulaPage& page : window.Pages()) {
    for (const FormulaGroup& group : page.groups) {
      for (const FormulaRow& row : group.rows) {
        if (!row.field) continue;
        SCOPED_TRACE(row.caption + " in " + group.heading);
        // A marker is needed because recalculating from unchanged fields gives the same text
        // again, and comparing old and new results would prove nothing.
        group.result->text = "stale";
        window.FieldExit(*row.field);
        EXPECT_NE(group.result->text, "stale");
        ++fields;
      }
    }
  }
  // Makes sure the loops really visited the fields; with empty pages they would pass without a
  // single check. The number has to follow when an input field is added or removed.
  EXPECT_EQ(fields, 33);
}

TEST_F(TFMTest, ExamplesTypedByTheUser) {
  Enter(window.FANEFF1, "0.95");
  EXPECT_EQ(window.FANHP.text, "1.59  HP");

  // The list position is set without its event; leaving PUMPEFF1 reads it together with the three
  // texts below.
  window.PRESSURE2.itemIndex = 1;  // PSI
  window.GPM.text = "1000";
  window.PUMPPRES.text = "10";
  window.GRAVITY1.text = "1";
  Enter(window.PUMPEFF1, "0.5");
  EXPECT_EQ(window.PUMPHP.text, "11.68  HP");

  Enter(window.VOLT5, "460");
  EXPECT_EQ(window.ACC.text, "137.70  A.");

  // Only the last field is left, and its exit reads all three: ((100 + 50) / 2 + 50 + 10) / 3 =
  // 45.
  window.FLT.text = "100";
  window.BDT.text = "50";
  Enter(window.LRT, "10");
  EXPECT_EQ(window.TRQCALC3.text, "45.00  LbFt");
}

TEST_F(TFMTest, ChangingAPressureUnitRecalculates) {
  // 50 PSI are 7200 PSFt, which would make 229.67 HP by the PSFt formula. The expected 229.83
  // comes from a separately rounded constant for PSI.
  window.PRESSURE1.itemIndex = 1;  // PSI
  window.ListChange(window.PRESSURE1);
  EXPECT_EQ(window.FANHP.text, "229.83  HP");
  window.PRESSURE2.itemIndex = 1;
  window.ListChange(window.PRESSURE2);
  EXPECT_EQ(window.PUMPHP.text, "6.14  HP");  // 1000 GPM, 10 PSI, 0.95
}

TEST_F(TFMTest, OutOfRangeValuesAreCorrectedWithABeep) {
  struct Case {
    NumberField* field;
    const char* typed;
    const char* shown;
    bool beeps;
  };
  // Efficiencies and the power factor are held between 0.10 and 1.00, and the limits themselves
  // pass without a beep. SPEED2 replaces only zero or an empty text, so 0.01 stays. F1 may be zero
  // because the flow is a factor, not a divisor. The rows share one window, and the last SPEED2
  // row leaves the speed used after the loop.
  const std::vector<Case> cases{
      {&window.FANEFF1, "0.05", "0.10", true}, {&window.FANEFF1, "1.5", "1.00", true},
      {&window.FANEFF1, "0.5", "0.50", false}, {&window.PUMPEFF1, "0", "0.10", true},
      {&window.PUMPEFF1, "1", "1.00", false},  {&window.PF5, "1.01", "1.00", true},
      {&window.EFF5, "0.09", "0.10", true},    {&window.EFF5, "0.1", "0.10", false},
      {&window.SPEED2, "0", "1.00", true},     {&window.SPEED2, "", "1.00", true},
      {&window.SPEED2, "0.01", "0.01", false}, {&window.F1, "0", "0.00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The counter keeps running over the rows, so only the increase belongs to this one.
    const int before = fake.dialogs.beeps;
    Enter(*c.field, c.typed);
    EXPECT_EQ(c.field->text, c.shown);
    EXPECT_EQ(fake.dialogs.beeps - before, c.beeps ? 1 : 0);
  }
  EXPECT_EQ(window.TRQ1CALC.text, "52,520,000.00  LbFt");  // 100 HP at the last speed, 0.01 RPM
}

TEST_F(TFMTest, AZeroSpeedLeftIsCorrectedBeforeTheTorqueIsComputed) {
  Enter(window.SPEED2, "0");
  // 100 × 5252 / 1 RPM. Had the calculation run before the correction, the zero would have given
  // an error text instead.
  EXPECT_EQ(window.TRQ1CALC.text, "525,200.00  LbFt");
}

TEST_F(TFMTest, PolesAreCorrectedAndShownWhole) {
  struct Case {
    const char* typed;
    const char* poles;
    const char* speed;
  };
  // An empty field counts as zero and becomes 2 poles. 99 is brought down to 98, giving 120 × 60 /
  // 98 = 73.47 RPM.
  const std::vector<Case> cases{
      {"3", "4", "1,800.00  RPM"}, {"99", "98", "73.47  RPM"},  {"0", "2", "3,600.00  RPM"},
      {"1", "2", "3,600.00  RPM"}, {"6", "6", "1,200.00  RPM"}, {"", "2", "3,600.00  RPM"},
  };
  Enter(window.FREQ, "60");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter(window.POLES, c.typed);
    EXPECT_EQ(window.POLES.text, c.poles);
    EXPECT_EQ(window.SPD.text, c.speed);
  }
}

TEST_F(TFMTest, SlipBelowFullLoadSpeedWarns) {
  struct Case {
    const char* synchronous;
    const char* fullLoad;
    const char* slip;
    bool warns;
  };
  // The warning belongs to a full-load speed above the synchronous one. Equal speeds are a valid
  // slip of zero, and 0 / 0 shows the error text without a warning because neither speed is the
  // greater.
  const std::vector<Case> cases{
      {"1750", "1800", "Error!", true}, {"1800", "1800", "0.00  %", false}, {"1800", "1750", "2.78  %", false},
      {"0", "0", "Error!", false},      {"0", "1", "Error!", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.synchronous) + "/" + c.fullLoad);
    // Drops the messages of earlier rows, so the count below is this row's alone.
    fake.dialogs.messages.clear();
    // Set without leaving the field: an exit here would compare it with the synchronous speed of
    // the previous row and could add a second message.
    window.FULLSPEED.text = c.fullLoad;
    Enter(window.SYNCSPEED, c.synchronous);
    EXPECT_EQ(window.SLIP.text, c.slip);
    ASSERT_EQ(fake.dialogs.messages.size(), c.warns ? 1u : 0u);
    if (c.warns) {
      EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Warning);
      EXPECT_EQ(fake.dialogs.messages[0].buttons, MessageButtons::Ok);
      EXPECT_EQ(fake.dialogs.messages[0].text, "Synchronous Speed must to be greater or equal to Full Load RPM!");
    }
  }
}

TEST_F(TFMTest, DivisionsByZeroShowTheErrorTexts) {
  struct Case {
    NumberField* zeroed;
    Formula formula;
    const Label* result;
    const char* text;
  };
  // The texts differ in detail between formulas: a plain "Error", one with an exclamation mark,
  // and one with a leading space. They are compared exactly. The zeros stay in the window from row
  // to row, which does no harm because each row has its own formula and result.
  const std::vector<Case> cases{
      {&window.AMPS, Formula::Resistance, &window.O1, "Error"},
      {&window.RES1, Formula::Current, &window.O2, "Error"},
      {&window.SPEED2, Formula::TorqueFromPower, &window.TRQ1CALC, "Error!"},
      {&window.FANEFF1, Formula::FanPower, &window.FANHP, "Error"},
      {&window.PUMPEFF1, Formula::PumpPower, &window.PUMPHP, "Error"},
      {&window.VOLT5, Formula::ThreePhase, &window.ACC, " Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    c.zeroed->text = "0";  // typed, then "&Calculate" before the field was left
    // Calculate does not pass through FieldExit, so the zero is not corrected first and reaches
    // the division.
    window.Calculate(c.formula);
    EXPECT_EQ(c.result->text, c.text);
  }
  // AMPS is still "0" from the first row, so this is 0 / 0, not-a-number, where that row gave
  // infinity. Both must end in the same text.
  window.VOLTS.text = "0";
  window.CalcResistance();  // 0 / 0
  EXPECT_EQ(window.O1.text, "Error");
}

TEST_F(TFMTest, AResultBeyondTheShownRangeIsAnError) {
  // 39 nines over 0.01 are about 1e41. A double holds that easily, so what is tested is a lower
  // limit for shown results and not an overflow of the arithmetic.
  window.VOLTS.text = std::string(39, '9');
  window.AMPS.text = "0.01";
  window.CalcResistance();
  EXPECT_EQ(window.O1.text, "Error");
}

TEST_F(TFMTest, EachFieldKeepsItsOwnValue) {
  // RES1 belongs to the current formula, 24 / 5 = 4.80, and RES2 to the voltage formula, 10 × 2.4
  // = 24. The last two checks make sure that entering one resistance does not overwrite the other.
  window.VOLTS2.text = "24";
  Enter(window.RES1, "5");
  EXPECT_EQ(window.O2.text, "4.80  Amp(s)");
  window.AMPS2.text = "10";
  Enter(window.RES2, "2.4");
  EXPECT_EQ(window.O3.text, "24.00  Volt(s)");
  EXPECT_EQ(window.RES2.text, "2.40");
  EXPECT_EQ(window.RES1.text, "5.00");
}

TEST_F(TFMTest, ThreePhaseChoiceEnablesTheFieldsItReads) {
  struct Case {
    const char* choice;
    bool current, power, powerFactor, efficiency;
    const char* result;
  };
  // The quantity sought is disabled along with inputs its formula does not use: kW is 1.732 × 460
  // × 150 × 0.8 / 1000 = 95.61 and needs no efficiency, while Volt-Amperes leaves out the power
  // factor as well and gives 119.51.
  const std::vector<Case> cases{
      {"Amperes", false, true, true, true, "137.70  A."}, {"Efficiency", true, true, true, false, "0.78"},
      {"Power Factor", true, true, false, true, "0.73"},  {"Horse Power", true, false, true, true, "108.93  HP"},
      {"kW", true, false, true, false, "95.61  kW"},      {"Volt-Amperes", true, false, false, false, "119.51  KVA"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.choice);
    // Ties the position to its caption; if the list were reordered, the expectations of this row
    // would belong to another choice.
    ASSERT_EQ(window.SELAC.items[i], c.choice);
    // The result of the previous row, still in that row's unit. It must stay until Calculate is
    // called.
    const std::string before = window.ACC.text;
    window.SELAC.itemIndex = static_cast<int>(i);
    window.ListChange(window.SELAC);
    EXPECT_EQ(window.ACC.text, before);  // the choice alone calculates nothing
    EXPECT_TRUE(window.VOLT5.enabled);
    EXPECT_EQ(window.CURR5.enabled, c.current);
    EXPECT_EQ(window.HP5.enabled, c.power);
    EXPECT_EQ(window.PF5.enabled, c.powerFactor);
    EXPECT_EQ(window.EFF5.enabled, c.efficiency);
    window.Calculate(Formula::ThreePhase);
    EXPECT_EQ(window.ACC.text, c.result);
  }
}

TEST_F(TFMTest, OnlyDigitsAndTheTwoSeparatorsCanBeTyped) {
  // Character 8 is the backspace, which must pass or typing could not be corrected. Both
  // separators are accepted whatever the locale. Minus and E are refused, so neither a negative
  // number nor an exponent can be typed.
  for (const char32_t key : {U'0', U'5', U'9', U'.', U',', char32_t{8}})
    EXPECT_TRUE(window.F1KeyPress(key)) << static_cast<int>(key);
  for (const char32_t key : {U'a', U'E', U'-', U'+', U' ', U'e', U'\u00e4'})
    EXPECT_FALSE(window.F1KeyPress(key)) << static_cast<int>(key);
}

TEST_F(TFMTest, GoBackAndNextPageStayWithinThePages) {
  window.BitBtn11Click();
  EXPECT_EQ(window.FMBOOK.activePageIndex, 0);
  // One more click than there are pages, starting from the first; the index must stop at 4, the
  // last of the five.
  for (int i = 0; i < 6; ++i) window.BitBtn13Click();
  EXPECT_EQ(window.FMBOOK.activePageIndex, 4);
  window.BitBtn11Click();
  EXPECT_EQ(window.FMBOOK.activePageIndex, 3);
}

TEST_F(TFMTest, HelpOpensTheFormulasTopic) {
  window.HelpClick();
  EXPECT_EQ(fake.help.topics, std::vector<std::string>{"FORMULAS"});
}

TEST_F(TFMTest, ValuesAndUnitChoicesStayForTheNextShowing) {
  // Leaving the field is what stores the value. The "12" set further down is never left, so the
  // next showing brings back 2000.
  Enter(window.F1, "2000");
  window.PRESSURE1.itemIndex = 2;
  window.ListChange(window.PRESSURE1);
  // Set without ListChange, so it is FormShow that has to apply the choice: Volt-Amperes does not
  // read the power, and HP5 must end up disabled.
  window.SELAC.itemIndex = 5;
  window.F1.text = "12";  // typed, then the window closed without leaving the field
  window.FormShow();
  EXPECT_EQ(window.F1.text, "2,000.00");
  EXPECT_EQ(window.PRESSURE1.itemIndex, 2);
  EXPECT_EQ(window.FANHP.text, "16.56  HP");  // 2000 CFM at 50 in. wg.
  EXPECT_FALSE(window.HP5.enabled);
}

// Does not use the fixture, because that shows its window with the default separators; here they
// are set before the window is built and shown.
TEST(TFMSeparators, ALocaleWithDecimalCommaReadsAndShowsItsOwnForm) {
  ProjectState state;
  state.DecimalChar = ',';
  state.ThousandChar = '.';
  test::FakePlatform fake;
  TFM window{state, fake.platform};
  window.FormShow();
  EXPECT_EQ(window.F1.text, "1.000,00");
  EXPECT_EQ(window.FANEFF1.text, "0,95");
  EXPECT_TRUE(window.F1KeyPress(U','));
  // Read with the locale's separators this is 2000.5, and 2000.5 × 50 / 31350 = 3.19 HP. Taking
  // the point as a decimal sign would leave a flow of about 2.
  window.F1.text = "2.000,5";
  window.FieldExit(window.F1);
  EXPECT_EQ(window.F1.text, "2.000,50");
  EXPECT_EQ(window.FANHP.text, "3.19  HP");  // results keep "." as their decimal point
  // Read as 0.05 it lies below the lower limit, so the corrected value must also be written back
  // with a comma.
  window.FANEFF1.text = "0,05";
  window.FieldExit(window.FANEFF1);
  EXPECT_EQ(window.FANEFF1.text, "0,10");
  EXPECT_EQ(fake.dialogs.beeps, 1);
}

}  // namespace
}  // namespace fvx
