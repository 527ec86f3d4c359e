/*
 * Feeds a project state and an estimate to the calculation overview window and compares the label
 * texts its FormShow produces. The fixture owns that state and estimate and the window is built
 * over them, so a test changes these objects first and then calls Show, which picks the
 * application and method and refills the labels. The table tests call Show repeatedly on one
 * window, so texts left by an earlier call are still there when the next one runs. One test
 * depends on exactly that.
 */
#include "core/report/TCALCREP.h"

#include <gtest/gtest.h>

#include "core/format/NumberFormat.h"
#include "core/state/ProjectState.h"
#include "support/FakePlatform.h"
#include "support/MadeEstimate.h"

namespace fvx {
namespace {

class TCALCREPTest : public ::testing::Test {
 protected:
  test::FakePlatform fake;
  ProjectState state;
  Estimate estimate = test::EstimateWithMethods(ApplicationCode::Fan);
  Label powerUnit{"HP"};
  // Must stay declared after the members it is built from, since members are initialised in
  // declaration order. Later changes to them reach the labels at the next FormShow.
  TCALCREP overview{state, fake.platform, powerUnit, estimate};

  // The pair goes into the state before FormShow, because the window reads its choice from there;
  // the other way round the labels would show the previous pair.
  void Show(ApplicationCode application, ControlMethod method) {
    state.OverviewApplication = application;
    state.OverviewMethod = method;
    overview.FormShow();
  }
};

// The fan example of the estimation: 24 h, 7 days, 52 weeks, duty 1, 2, 9, 17, 24, 17, 13, 11,
// 6, 0 %, outlet damper curve of the defaults.
void FillWorkedExample(ProjectState& state, Estimate& estimate) {
  // The percentages add up to 100, and each entry of hours is its share of 8,760: 9 % gives 788.4.
  const char* duty[] = {"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"};
  const StepArray hours{87.6, 175.2, 788.4, 1489.2, 2102.4, 1489.2, 1138.8, 963.6, 525.6, 0};
  const StepArray damperHourCost{11.77, 11.17, 10.53, 9.85, 9.12, 8.33, 7.45, 6.49, 5.26, 3.57};
  MethodFigures& damper = estimate.methods[1];
  // Both totals are summed in the loop below, so whatever the estimate came with has to be cleared
  // first.
  estimate.totalHours = 0;
  damper.annualCost = 0;
  for (int k = 0; k < 10; ++k) {
    state.DutyCycleText[k] = duty[k];
    estimate.stepHours[k] = hours[k];
    estimate.totalHours += hours[k];
    damper.hourCost[k] = damperHourCost[k];
    // Row 0 gives 11.77 * 87.6 = 1,031.052 and row 4 gives 9.12 * 2102.4 = 19,173.888; the window
    // shows them with two decimals.
    damper.yearCost[k] = damperHourCost[k] * hours[k];
    damper.annualCost += damper.yearCost[k];
    // Runs from 1.0 in the top row down to 0.1 in the last. Power is its cube times 150, so k = 1
    // gives 0.729 * 150 = 109.35. Dividing by 10.0 matters: integer division would give 0 in all
    // rows but the first.
    const double f = (10 - k) / 10.0;
    damper.power[k] = f * f * f * 150;
  }
}

TEST_F(TCALCREPTest, ShowsTheDamperRowsOfTheWorkedExample) {
  FillWorkedExample(state, estimate);
  // Has to follow the fill, which writes 109.35 to this row. Divided by 0.768 that becomes
  // 142.383, the 142.38 expected below.
  estimate.methods[1].power[1] = 150 * 0.729 / 0.768;
  Show(ApplicationCode::Fan, ControlMethod::OutletDamper);
  EXPECT_EQ(overview.FLOWM.text, "AIR");
  EXPECT_EQ(overview.FLOWM.colour, colours::Red);
  EXPECT_EQ(overview.POWER_LABEL.text, "Shaft HP");
  EXPECT_EQ(overview.Ap[0].text, "1");
  EXPECT_EQ(overview.HRY[0].text, "87.60");
  EXPECT_EQ(overview.SHP[0].text, "150.00");
  EXPECT_EQ(overview.CPH[0].text, "$  11.77");
  EXPECT_EQ(overview.OC[0].text, "$  1,031.05");
  EXPECT_EQ(overview.SHP[1].text, "142.38");
  EXPECT_EQ(overview.HRY[4].text, "2,102.40");
  EXPECT_EQ(overview.OC[4].text, "$  19,173.89");
  // A duty of 0 is still a filled row: 3.57 an hour over 0 hours shows as 0.00, not as a dash.
  EXPECT_EQ(overview.Ap[9].text, "0");
  EXPECT_EQ(overview.OC[9].text, "$  0.00");
  EXPECT_EQ(overview.TOTHOUR.text, "8,760.00");
  // The yearly costs add up to 75,039.912. The total is rounded to whole units, while the rows
  // keep two decimals.
  EXPECT_EQ(overview.TOTALCOST.text, "$  75,040");
}

TEST_F(TCALCREPTest, EveryMethodShowsItsOwnFigures) {
  // Each method of the estimate carries its own marker in the top row, so a wrong pick shows.
  Estimate pump = test::EstimateWithMethods(ApplicationCode::Pump);
  // Gives the four fields different multiples of n, so a label filled from the wrong field shows
  // as well. The second fan method has n = 2: power 2, hour cost 20, year cost 200, annual cost
  // 2000.
  const auto mark = [](Estimate& e, int first, double hours, double totalHours) {
    for (std::size_t i = 0; i < e.methods.size(); ++i) {
      const int n = first + static_cast<int>(i);
      e.methods[i].power[0] = n;
      e.methods[i].hourCost[0] = 10 * n;
      e.methods[i].yearCost[0] = 100 * n;
      e.methods[i].annualCost = 1000 * n;
    }
    e.stepHours[0] = hours;
    e.totalHours = totalHours;
  };
  Estimate fan = test::EstimateWithMethods(ApplicationCode::Fan);
  // Fan markers start at 1 and pump markers at 6, so the two estimates share no marker used below,
  // and their hours differ too.
  mark(fan, 1, 11, 111);
  mark(pump, 6, 22, 222);

  using enum ApplicationCode;
  using enum ControlMethod;
  struct Case {
    ApplicationCode application;
    ControlMethod method;
    int marker;
    const char* medium;
  };
  // The marker follows the position of the method in its own estimate. A pump has no outlet damper
  // entry, so VaneOrValve is third for the fan (3) but second for the pump (7).
  const Case cases[] = {
      {Fan, Vfd, 1, "AIR"},
      {Fan, OutletDamper, 2, "AIR"},
      {Fan, VaneOrValve, 3, "AIR"},
      {Fan, Custom1, 4, "AIR"},
      {Fan, Custom2, 5, "AIR"},
      {Pump, Vfd, 6, "LIQUID"},
      {Pump, VaneOrValve, 7, "LIQUID"},
      {Pump, Custom1, 8, "LIQUID"},
      {Pump, Custom2, 9, "LIQUID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "application " << static_cast<int>(c.application) << ", method "
                                    << static_cast<int>(c.method));
    // Copied into the fixture's estimate because the window was built over that object; a
    // different object would not be seen.
    estimate = c.application == Fan ? fan : pump;
    Show(c.application, c.method);
    const int n = c.marker;
    EXPECT_EQ(overview.FLOWM.text, c.medium);
    EXPECT_EQ(overview.HRY[0].text, c.application == Fan ? "11.00" : "22.00");
    EXPECT_EQ(overview.TOTHOUR.text, c.application == Fan ? "111.00" : "222.00");
    EXPECT_EQ(overview.SHP[0].text, std::to_string(n) + ".00");
    EXPECT_EQ(overview.CPH[0].text, "$  " + std::to_string(10 * n) + ".00");
    EXPECT_EQ(overview.OC[0].text, "$  " + std::to_string(100 * n) + ".00");
    EXPECT_EQ(overview.TOTALCOST.text, "$  " + FormatGrouped(state, 0, 1000 * n));
  }
}

TEST_F(TCALCREPTest, TheTitleNamesTheMethodShown) {
  state.CustomTitle1Text = "Fluid coupling";
  state.CustomTitle2Text = "Eddy current";
  using enum ApplicationCode;
  using enum ControlMethod;
  // VaneOrValve is worded differently for fan and pump, and the custom methods take their title
  // from the state. The last two pairs have no method name, so the title ends after the window's
  // own name.
  const struct {
    ApplicationCode application;
    ControlMethod method;
    const char* title;
  } cases[] = {
      {Fan, Vfd, "Ferravix Calculation Overview: Variable Speed Drive"},
      {Fan, OutletDamper, "Ferravix Calculation Overview: Outlet Damper Control"},
      {Fan, VaneOrValve, "Ferravix Calculation Overview: Inlet Vane Control"},
      {Pump, VaneOrValve, "Ferravix Calculation Overview: Throttling Valve Control"},
      {Pump, Custom1, "Ferravix Calculation Overview: Fluid coupling"},
      {Fan, Custom2, "Ferravix Calculation Overview: Eddy current"},
      {Pump, OutletDamper, "Ferravix Calculation Overview"},
      {CoolingTower, Vfd, "Ferravix Calculation Overview"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "application " << static_cast<int>(c.application) << ", method "
                                    << static_cast<int>(c.method));
    Show(c.application, c.method);
    EXPECT_EQ(overview.Caption, c.title);
  }
}

TEST_F(TCALCREPTest, AMethodWithoutDataLeavesTheFiguresAsTheyWere) {
  FillWorkedExample(state, estimate);
  Show(ApplicationCode::Fan, ControlMethod::OutletDamper);
  // These are copies, because Show changes the labels in place and references would compare each
  // label with itself.
  const std::string power = overview.SHP[3].text, hourCost = overview.CPH[3].text, yearCost = overview.OC[3].text;
  using enum ApplicationCode;
  // A pump's drive over the estimate of a fan has no figures either.
  const std::pair<ApplicationCode, ControlMethod> withoutData[] = {{Pump, ControlMethod::OutletDamper},
                                                                   {Pump, ControlMethod::Vfd},
                                                                   {Pump, ControlMethod{0}},
                                                                   {Fan, ControlMethod{6}},
                                                                   {CoolingTower, ControlMethod::Vfd}};
  for (const auto& [application, method] : withoutData) {
    SCOPED_TRACE(testing::Message() << "application " << static_cast<int>(application) << ", method "
                                    << static_cast<int>(method));
    Show(application, method);
    EXPECT_EQ(overview.SHP[3].text, power);
    EXPECT_EQ(overview.CPH[3].text, hourCost);
    EXPECT_EQ(overview.OC[3].text, yearCost);
    // Unlike the rows, the total is not kept: the currency sign and its two blanks remain without
    // a number.
    EXPECT_EQ(overview.TOTALCOST.text, "$  ");
  }
  EXPECT_EQ(overview.HRY[3].text, "1,489.20");  // the hours are the estimate's whatever the pair
}

TEST_F(TCALCREPTest, AnIncompleteCalculationShowsNoFigureOfAnEarlierRun) {
  FillWorkedExample(state, estimate);
  // The worked figures are still in the estimate, so the dashes below come from this flag alone.
  estimate.complete = false;
  Show(ApplicationCode::Fan, ControlMethod::OutletDamper);
  EXPECT_EQ(overview.HRY[0].text, "87.60");  // the hours come before any curve is used
  EXPECT_EQ(overview.SHP[0].text, "-");
  EXPECT_EQ(overview.CPH[0].text, "$  -");
  EXPECT_EQ(overview.OC[9].text, "$  -");
  EXPECT_EQ(overview.TOTALCOST.text, "$  -");
}

TEST_F(TCALCREPTest, ShowsTheDutyTextAsTypedAndTheShownUnitsAndCurrency) {
  FillWorkedExample(state, estimate);
  // The leading zero would be lost if the window turned the duty into a number and back.
  state.DutyCycleText[0] = "01";
  state.CurrencySymbol = "\u20ac";
  state.DecimalChar = ',';
  state.ThousandChar = '.';
  // Changed after the window was built, so the expected "Shaft kW" proves the unit is read when
  // the window is shown.
  powerUnit.text = "kW";
  Show(ApplicationCode::Fan, ControlMethod::OutletDamper);
  EXPECT_EQ(overview.Ap[0].text, "01");
  EXPECT_EQ(overview.POWER_LABEL.text, "Shaft kW");
  EXPECT_EQ(overview.OC[0].text, "\u20ac  1.031,05");
  EXPECT_EQ(overview.TOTALCOST.text, "\u20ac  75.040");
}

TEST_F(TCALCREPTest, ButtonsCloseTheWindowAndHelpShowsItsTopic) {
  EXPECT_EQ(overview.ESCCANCEL.caption, "&Close");
  EXPECT_EQ(overview.BitBtn3.hint, "Get Help!");
  EXPECT_EQ(overview.ESCCANCELClick(), ModalResult::Cancel);
  // Checked between the two clicks, so the topic found afterwards can only come from the help
  // button.
  EXPECT_TRUE(fake.help.topics.empty());
  EXPECT_EQ(overview.BitBtn3Click(), ModalResult::Cancel);
  EXPECT_EQ(fake.help.topics, std::vector<std::string>{"STEP4"});
}

}  // namespace
}  // namespace fvx
