// The metric calculator: its own texts, start values and units over the same handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formulas/TFM2.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"

namespace fvx {
namespace {

// Each test gets a fresh state and a window already shown, so it starts from the calculated start
// values. The window is declared last because it is built from the state and the platform above
// it.
class TFM2Test : public testing::Test {
 protected:
  TFM2Test() { window.FormShow(); }

  void Enter(NumberField& field, const std::string& text) {
    field.text = text;
    window.FieldExit(field);
  }

  ProjectState state;
  test::FakePlatform fake;
  TFM2 window{state, fake.platform};
};

TEST_F(TFM2Test, FirstShowingUsesTheMetricStartValues) {
  struct Case {
    const Label* result;
    const char* text;
  };
  // The current follows from the values checked below: 90 × 746 / (1.732 × 400 × 0.8 × 0.85) =
  // 142.52. The slip is (1500 − 1458) / 1500.
  const std::vector<Case> cases{
      {&window.FANHP, "85.85  kW"},    {&window.PUMPHP, "17.18  kW"},    {&window.ROTHP, "1.57  kW"},
      {&window.LINEARHP, "1.67  kW"},  {&window.TRQ1CALC, "636.61  Nm"}, {&window.TRQCALC2, "1,000.00  Nm"},
      {&window.TRQCALC3, "45.00  Nm"}, {&window.SPD, "1,500.00  RPM"},   {&window.SLIP, "2.80  %"},
      {&window.ACC, "142.52  A."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.result->text, c.text);
  }
  EXPECT_EQ(window.SPEED1.text, "1,500.00");
  EXPECT_EQ(window.FULLSPEED.text, "1,458.00");
  EXPECT_EQ(window.VOLT5.text, "400.00");
  EXPECT_EQ(window.HP5.text, "90.00");
}

TEST_F(TFM2Test, MetricTextsAndUnits) {
  EXPECT_EQ(window.Caption, "Useful Formulas (Metric Units)");
  EXPECT_EQ(window.FMBOOK.pageCaptions[0], "Power (kW)");
  const std::vector<std::string> pressures{"cm wg", "Pa", "kPa", "mBar"};
  EXPECT_EQ(window.PRESSURE1.items, pressures);
  EXPECT_EQ(window.PRESSURE2.items, pressures);
  const FormulaGroup& fan = window.Pages()[0].groups[0];
  EXPECT_EQ(fan.rows[0].unit, "M^3/Min.");
  EXPECT_EQ(window.Pages()[1].groups[1].rows[1].unit, "Mtr.");
  // The motor's power stays in horsepower even in this window.
  EXPECT_EQ(window.Pages()[4].groups[0].rows[2].unit, "HP");
}

TEST_F(TFM2Test, EveryPressureUnitOfTheFan) {
  // 60 m³/min is 1 m³/s: the air power in kW is the pressure in kPa
  // (100 cm wg are 9.81 kPa).
  struct Case {
    int unit;
    const char* pressure;
    const char* result;
  };
  // The units are positions in the list checked above: cm wg, Pa, kPa, mBar. The first row shows
  // 9.79 where exact factors give 9.81, the effect of rounded conversion constants.
  const std::vector<Case> cases{
      {0, "100", "9.79  kW"}, {1, "1000", "1.00  kW"}, {2, "1", "1.00  kW"}, {3, "10", "1.00  kW"}};
  window.F1.text = "60";
  window.FANEFF1.text = "1";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    // Setting the text alone calculates nothing; ListChange below reads the new pressure together
    // with the new unit.
    window.FANPRESS.text = c.pressure;
    window.PRESSURE1.itemIndex = c.unit;
    window.ListChange(window.PRESSURE1);
    EXPECT_EQ(window.FANHP.text, c.result);
  }
}

TEST_F(TFM2Test, HandlersAreThoseOfTheEnglishWindow) {
  Enter(window.PUMPEFF1, "1.5");
  EXPECT_EQ(window.PUMPEFF1.text, "1.00");
  EXPECT_EQ(fake.dialogs.beeps, 1);
  // 7 poles are raised to 8, and 120 × 50 / 8 = 750.
  Enter(window.POLES, "7");
  EXPECT_EQ(window.SPD.text, "750.00  RPM");
  // Set without leaving the field, so the one message comes from leaving SYNCSPEED, when 1500 is
  // found below 1600.
  window.FULLSPEED.text = "1600";
  Enter(window.SYNCSPEED, "1500");
  EXPECT_EQ(window.SLIP.text, "Error!");
  EXPECT_EQ(fake.dialogs.messages.size(), 1u);
  // Position 3 is horsepower. The choice has to come before the current is entered, since leaving
  // CURR5 calculates whatever is chosen.
  window.SELAC.itemIndex = 3;
  window.ListChange(window.SELAC);
  Enter(window.CURR5, "150");
  EXPECT_EQ(window.ACC.text, "94.73  HP");  // 0.8 × 0.85 × 400 V × 150 A × 1.732 / 746
  // Zero is first corrected to 1 RPM. Divided by 1500, the torque is the 636.61 Nm of the first
  // showing.
  Enter(window.SPEED2, "0");
  EXPECT_EQ(window.TRQ1CALC.text, "954,908.94  Nm");
}

}  // namespace
}  // namespace fvx
