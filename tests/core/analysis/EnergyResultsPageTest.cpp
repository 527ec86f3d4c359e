/*
 * Checks what the results page shows for an estimate: the cost list, the comparison rows, the
 * layout and the lines under the panel. The fixture turns a project state and field texts into an
 * estimate, words it and puts it on one page object that lives through the whole test, so a second
 * Show also proves that leftovers of the first are cleared. Some tests fill the estimate by hand
 * and call ShowEstimate directly, which skips the calculation. In the texts, "-" stands for a
 * figure that is not available, while "None" and "Never" stand for a known result without a gain.
 */
#include "core/analysis/EnergyResultsPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorkedExample.h"
#include "core/analysis/EnergyInputs.h"
#include "core/state/ProjectState.h"
#include "support/MadeEstimate.h"

namespace fvx {
namespace {

// Checks the first of four sources. The entries of checked and source correspond by position, so
// the last flag selects "my plant".
CarbonSourceChoice Coal() {
  CarbonSourceChoice carbon;
  carbon.checked = {true, false, false, false};
  carbon.source = {"Coal", "Natural Gas", "Oil", "my plant"};
  carbon.introduction = "Carbon Dioxide (CO2) savings estimation based on electricity produced from";
  return carbon;
}

// Sets just the method and the yearly saving and leaves the other members at their defaults; tests
// that need life figures add them afterwards.
DriveSaving Saving(ComparedMethod method, double saving) {
  DriveSaving made;
  made.method = method;
  made.saving = saving;
  return made;
}

// Holds the inputs as members that a test changes before calling Show. Nothing is refreshed by
// itself: a changed member reaches the page with the next Show.
class EnergyResultsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseWorkedExample(state);
    state.CustomTitle1Text = "Custom Control 1";
    state.CustomTitle2Text = "Custom Control 2";
  }
  // The page of the estimate of what `fields` show.
  void Show(ApplicationCode application, bool yearly = false) {
    // The custom flags are read from the state at each call, so a test selects a custom control by
    // setting the state and showing again.
    EstimateInputs inputs = EstimateInputsOf(EnergyInputsOf(state, fields, application));
    inputs.custom1Compared = state.Custom1Selected;
    inputs.custom2Compared = state.Custom2Selected;
    inputs.yearlyIncentive = yearly;
    inputs.carbonFactor = ChosenCarbonFactor(state, carbon);
    inputs.installedControl = installedControl;
    inputs.life = life;
    estimate = EstimateOf(inputs);
    ShowEstimate();
  }
  // Words and shows whatever the estimate member holds, without computing; Show would overwrite an
  // estimate that a test made by hand.
  void ShowEstimate() { EnergyResultsPage(page).Show(estimate, PageOf(estimate, WordingOf(state, carbon), "FAN")); }
  // Captions and values of the visible list positions, top down.
  std::vector<std::string> List() {
    std::vector<std::string> list;
    const auto buttons = page.ListButtons();
    const auto values = page.ListValues();
    for (int p = 0; p < 6; ++p) {
      // List positions count from 0 here, while the rows below count from 1. Hidden positions are
      // skipped, so the size of the result is the number of visible entries.
      if (buttons[p]->visible) list.push_back(buttons[p]->caption + " | " + values[p]->text);
    }
    return list;
  }
  // The shown rows: method, saving, payback, kWh and CO2.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int r = 1; r <= 5; ++r) {
      ResultRow row = page.Row(r);
      // The method cell decides whether a row counts as shown; the next check then requires its
      // saving, payback and kWh cells to be visible with it.
      if (!row.method.visible) continue;
      EXPECT_TRUE(row.saving.visible && row.paybackCaption.visible && row.paybackValue.visible && row.kwh.visible);
      // Tests for a prefix and not for equality, because the method cell may carry the "(installed
      // now)" mark that the payback caption leaves out.
      EXPECT_EQ(row.method.text.rfind(row.paybackCaption.text, 0), 0u) << "the payback names the row's method";
      rows.push_back(row.method.text + " | " + row.saving.text + " | " + row.paybackValue.text + " | " + row.kwh.text +
                     " | " + row.co2.text);
    }
    return rows;
  }
  ProjectState state;
  // 0 marks no row. The tests below use 1 for no speed control, 2 for the outlet damper, 4 for the
  // valve and 5 for the first custom control.
  int installedControl = 0;
  // Left at its defaults, it yields no life line; tests that want the line set years, interest
  // rate and price rise, in that order.
  LifeInputs life;
  Estimate estimate;
  EnergyFieldTexts fields = test::WorkedExampleFields();
  FanFormEstimationPage page;
  CarbonSourceChoice carbon = Coal();
};

TEST_F(EnergyResultsPageTest, WorkedExampleFan) {
  Show(ApplicationCode::Fan);
  EXPECT_EQ(page.FLOWM.text, "Payback Estimation: Fan Application ");
  // The list runs from the cheapest yearly cost to the dearest.
  EXPECT_EQ(List(), (std::vector<std::string>{"Variable Speed Drive | $ 22,736", "Inlet Vane Control | $ 56,162",
                                              "Outlet Damper Control | $ 75,040", "No Speed Control | $ 103,142"}));
  // Each saving is the method's cost less the drive's: 103,142 - 22,736 = 80,406. The payback is
  // 12,000 / 80,406 = 0.149 years, and 804,064 kWh at 0.705 Lbs give 566,865 Lbs of CO2. The
  // largest saving comes first.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"No Speed Control | $ 80,406 | 0.149 Years | 804,064 | 566,865",
                                              "Outlet Damper Control | $ 52,304 | 0.229 Years | 523,042 | 368,745",
                                              "Inlet Vane Control | $ 33,426 | 0.359 Years | 334,264 | 235,656"}));
  // A fan without custom controls fills three rows, so the fourth must be hidden and its texts
  // reset as well.
  EXPECT_FALSE(page.VALUE4.visible);
  EXPECT_EQ(page.CONTROL4.text, "");
  EXPECT_FALSE(page.VALUE4_KWH.visible);
  EXPECT_EQ(page.VALUE4_KWH.text, "-");
  EXPECT_EQ(page.ResultPanelHeight, 80);
  EXPECT_EQ(page.CO2LABELMAIN.top, 431);
  EXPECT_FALSE(page.LifeNote.visible);
  EXPECT_EQ(page.WeightLabel.text, "(Lbs)");
  EXPECT_EQ(page.CO2LABELMAIN.text,
            "Carbon Dioxide (CO2) savings estimation based on electricity produced from Coal at 0.705 Lbs of CO2/kWh");
  EXPECT_EQ(page.PAYBACKVALUE1.colour, colours::Black);
}

TEST_F(EnergyResultsPageTest, TheHandlerFollowsTheMethodNotThePosition) {
  Show(ApplicationCode::Fan);
  // Positions are filled by cost, so a click handler tied to the position would open the wrong
  // method. In this example just the third position happens to match its handler's number.
  EXPECT_EQ(page.LINE1.onClick, MethodClick::LINE2Click);  // the VFD is the cheapest
  EXPECT_EQ(page.LINE2.onClick, MethodClick::LINE4Click);
  EXPECT_EQ(page.LINE3.onClick, MethodClick::LINE3Click);
  EXPECT_EQ(page.LINE4.onClick, MethodClick::LINE1Click);
}

TEST_F(EnergyResultsPageTest, ACustomControlWithTheDefaultCurveSavesNothing) {
  state.Custom1Selected = true;
  Show(ApplicationCode::Fan);
  // At 22,044 this control costs less than the drive at 22,736, so it leads the list while its
  // saving is -692 and its row comes last.
  EXPECT_EQ(List().front(), "Custom Control 1 | $ 22,044");
  EXPECT_EQ(page.LINE1.onClick, MethodClick::LINECUSTOM1Click);
  EXPECT_EQ(List().size(), 5u);
  EXPECT_EQ(Rows().back(), "Custom Control 1 | $ -692 | Never | None | None");
  // Red goes with figures that show no gain; the worked example above expects black for a real
  // payback.
  EXPECT_EQ(page.PAYBACKVALUE4.colour, colours::Red);
  EXPECT_EQ(page.VALUE4_KWH.colour, colours::Red);
  EXPECT_EQ(page.VALUE4_CFP.colour, colours::Red);
  // The fourth row adds 25 to the panel height, from 80 to 105, and the CO2 line moves down by the
  // same amount, from 431 to 456.
  EXPECT_EQ(page.ResultPanelHeight, 105);
  EXPECT_EQ(page.CO2LABELMAIN.top, 456);
  EXPECT_EQ(page.VALCUSTOM2.text, "");
}

TEST_F(EnergyResultsPageTest, LayoutFollowsApplicationAndCustomControls) {
  using enum ApplicationCode;
  // The expected list is one longer than the rows in each case, since the drive has a cost of its
  // own but is not compared with itself.
  struct Case {
    ApplicationCode application;
    bool custom1;
    bool custom2;
    int list;
    int rows;
    int height;
    int co2Top;
  };
  // Height and CO2 position are not tied by one fixed distance: 80 goes with 431, 351 apart, but
  // the two rows of a plain pump give 55 and 405, 350 apart. The last case repeats the first,
  // after larger and smaller layouts have been shown.
  const Case cases[] = {
      {Fan, false, false, 4, 3, 80, 431}, {Fan, true, false, 5, 4, 105, 456},  {Fan, true, true, 6, 5, 130, 481},
      {Fan, false, true, 5, 4, 105, 456}, {Pump, false, false, 3, 2, 55, 405}, {Pump, false, true, 4, 3, 80, 431},
      {Pump, true, true, 5, 4, 105, 456}, {Fan, false, false, 4, 3, 80, 431},
  };
  // Run in one sequence: each layout must undo what the previous one left.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.application == Fan ? "fan" : "pump") + " customs " + std::to_string(c.custom1) +
                 std::to_string(c.custom2));
    state.Custom1Selected = c.custom1;
    state.Custom2Selected = c.custom2;
    Show(c.application);
    EXPECT_EQ(static_cast<int>(List().size()), c.list);
    EXPECT_EQ(static_cast<int>(Rows().size()), c.rows);
    EXPECT_EQ(page.ResultPanelHeight, c.height);
    EXPECT_EQ(page.CO2LABELMAIN.top, c.co2Top);
    // Positions past the end of the list must lose their text too, or a value of the longer
    // previous list would remain there.
    for (int p = c.list; p < 6; ++p) EXPECT_EQ(page.ListValues()[p]->text, "");
  }
}

TEST_F(EnergyResultsPageTest, APumpShowsItsOnlyCustomControlInRowThree) {
  state.Custom2Selected = true;
  // The flat curve of 0.5 raises the control's cost to 44,128, between the drive and the valve.
  // Its saving is then the smallest of the three, which puts it in row three.
  state.EfficiencyCurves[CurveC2E].fill(0.5);
  Show(ApplicationCode::Pump);
  EXPECT_EQ(page.FLOWM.text, "Payback Estimation: Pump Application ");
  EXPECT_EQ(page.CONTROL3.text, "Custom Control 2");
  EXPECT_TRUE(page.CONTROL3.visible);
  EXPECT_EQ(List(), (std::vector<std::string>{"Variable Speed Drive | $ 22,736", "Custom Control 2 | $ 44,128",
                                              "Throttling Valve Control | $ 75,040", "No Speed Control | $ 103,142"}));
  // Second cheapest, so it takes the second position and brings its own handler along.
  EXPECT_EQ(page.LINE2.onClick, MethodClick::LINECUSTOM2Click);
  EXPECT_FALSE(page.LINECUSTOM1.visible);
}

// The estimate orders the savings (in whole currency units, so 600.4 and 600.5 count as equal):
// the page keeps its order and does not sort again.
TEST_F(EnergyResultsPageTest, RowsKeepTheEstimatesOrder) {
  estimate = test::EstimateWithMethods(ApplicationCode::Fan);
  // Sorting by the raw values would put 600.5 before 600.4 and swap the first two rows, so this
  // order reveals a page that sorts again.
  for (const auto& [method, saving] :
       {std::pair{ComparedMethod::NoControl, 600.4}, std::pair{ComparedMethod::OutletDamper, 600.5},
        std::pair{ComparedMethod::InletVane, 500.0}}) {
    estimate.savings.push_back(Saving(method, saving));
  }
  ShowEstimate();
  EXPECT_EQ(page.CONTROL1.text, "No Speed Control");
  EXPECT_EQ(page.CONTROL2.text, "Outlet Damper Control");
  EXPECT_EQ(page.VALUE2.text, "$ 601");
}

TEST_F(EnergyResultsPageTest, IncentiveKinds) {
  // Paid once, the incentive of 15,000 exceeds the price of 12,000, so nothing is left to pay
  // back. Paid yearly, it adds to the saving and the full price remains to be recovered.
  fields.incentiveRate = "100";
  Show(ApplicationCode::Fan);
  EXPECT_EQ(page.PAYBACKVALUE1.text, "Immediately");
  EXPECT_EQ(page.PAYBACKVALUE3.text, "Immediately");
  Show(ApplicationCode::Fan, true);
  EXPECT_EQ(page.PAYBACKVALUE1.text, "0.126 Years");  // 12000 / (80406 + 15000)
}

TEST_F(EnergyResultsPageTest, WeightUnitAndSourceFollowTheSettings) {
  state.CarbonFootprintWeight = CarbonWeight::Kilograms;
  // Chooses the last source, whose factor is 1.000, so the CO2 figure below equals the kWh figure
  // of the worked example.
  carbon.checked = {false, false, false, true};
  Show(ApplicationCode::Fan);
  EXPECT_EQ(page.WeightLabel.text, "(Kg)");
  EXPECT_EQ(
      page.CO2LABELMAIN.text,
      "Carbon Dioxide (CO2) savings estimation based on electricity produced from my plant at 1.000 Kg of CO2/kWh");
  EXPECT_EQ(page.VALUE1_CFP.text, "804,064");
}

// A price of 0 makes every saving 0: no energy can be told from it.
TEST_F(EnergyResultsPageTest, AnEnergyPriceOfZeroShowsNoEnergy) {
  fields.energyPrice = "0";
  Show(ApplicationCode::Fan);
  EXPECT_EQ(page.VALUE1.text, "$ 0");
  EXPECT_EQ(page.PAYBACKVALUE1.text, "Never");
  // Covers the three rows that a fan without custom controls shows.
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(page.Row(r).kwh.text, "None");
    EXPECT_EQ(page.Row(r).co2.text, "None");
    EXPECT_EQ(page.Row(r).kwh.colour, colours::Red);
  }
}

// A computation that stopped part-way leaves a mix of new and older figures: none is shown.
TEST_F(EnergyResultsPageTest, AFailedComputationShowsNoStaleFigures) {
  Show(ApplicationCode::Fan);
  // A zero efficiency stops the computation. The page still holds the figures of the first Show,
  // so they would remain visible if it were not rewritten.
  state.EfficiencyCurves[CurveDE][5] = 0;
  Show(ApplicationCode::Fan);
  // Without costs there is nothing to order by, so the methods stand in a fixed order with the
  // drive second, not first as when it is the cheapest.
  EXPECT_EQ(List(), (std::vector<std::string>{"No Speed Control | -", "Variable Speed Drive | -",
                                              "Outlet Damper Control | -", "Inlet Vane Control | -"}));
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"No Speed Control | - | - | - | -", "Outlet Damper Control | - | - | - | -",
                                      "Inlet Vane Control | - | - | - | -"}));
  // With a usable efficiency back in place the figures return, so a stop leaves no lasting mark on
  // the page or the state.
  state.EfficiencyCurves[CurveDE][5] = 0.1767;
  Show(ApplicationCode::Fan);
  EXPECT_EQ(page.VALUE1.text, "$ 80,406");
}

TEST_F(EnergyResultsPageTest, WithoutACheckedSourceNoCarbonFigureIsShown) {
  Show(ApplicationCode::Fan);
  // The first Show left CO2 figures on the page; they must give way to "-" while the kWh, which
  // need no source, stay.
  carbon.checked = {};
  Show(ApplicationCode::Fan);
  EXPECT_EQ(page.VALUE1_CFP.text, "-");
  EXPECT_EQ(page.VALUE1_KWH.text, "804,064");
}

TEST_F(EnergyResultsPageTest, SeparatorsOfTheLocale) {
  state.DecimalChar = ',';
  state.ThousandChar = '.';
  // The texts must be written with the same separators as the state: here "12.000" reads as twelve
  // thousand, which gives the payback of 12,000 / 52,304 = 0.229 years.
  fields = {"24", "7", "52", "10,00", "150,0", "95,0", "0", "12.000", "0", "100", "0", "0"};
  Show(ApplicationCode::Fan);
  EXPECT_EQ(page.VAL4.text, "$ 103.142");
  EXPECT_EQ(page.PAYBACKVALUE2.text, "0,229 Years");
}

// The method the customer runs now is marked in its row; the payback column leaves the mark out.
TEST_F(EnergyResultsPageTest, TheInstalledControlsRowIsMarked) {
  struct Case {
    int installed;
    ApplicationCode application;
    std::string marked;  // the row's text; empty when no row is marked
  };
  const Case cases[] = {
      {2, ApplicationCode::Fan, "Outlet Damper Control (installed now)"},
      {1, ApplicationCode::Pump, "No Speed Control (installed now)"},
      {4, ApplicationCode::Fan, ""},  // a valve on a fan is not compared
      {0, ApplicationCode::Fan, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installed);
    installedControl = c.installed;
    Show(c.application);
    std::vector<std::string> marked;
    // Goes through hidden rows as well, so a mark left over from the previous case would be found
    // even in a row no longer shown.
    for (int r = 1; r <= 5; ++r) {
      const ResultRow row = page.Row(r);
      if (row.method.text.ends_with("(installed now)")) marked.push_back(row.method.text);
      EXPECT_EQ(row.paybackCaption.text.find("installed"), std::string::npos);
    }
    EXPECT_EQ(marked, c.marked.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.marked});
  }
}

// The check of the money over the life: net cost 12,000, a saving of 3,000 a year for 10 years at
// 8 % gives a net present value of 8,130, an internal rate of return of 21.4 % and a discounted
// payback of 5.0 years; a saving that never returns the net cost within the life says so.
TEST_F(EnergyResultsPageTest, TheLifeLineTellsTheMoneyOverTheDrivesLife) {
  estimate = test::EstimateWithMethods(ApplicationCode::Fan);
  estimate.life = {10, 8, 0};
  DriveSaving damper = Saving(ComparedMethod::OutletDamper, 3000);
  // The first figure is the yearly saving and the fourth the net cost. Ten years at 8 % are worth
  // 6.710 times one year's saving: 3,000 x 6.710 - 12,000 = 8,130.
  damper.life = LifeFiguresOf({3000, 150, 0, 12000, false}, estimate.life);
  DriveSaving none = Saving(ComparedMethod::NoControl, 1000);
  // Over the same life 1,000 a year is worth about 6,710, less than the 12,000 spent, so its
  // discounted payback is "Never".
  none.life = LifeFiguresOf({1000, 150, 0, 12000, false}, estimate.life);
  estimate.savings.push_back(damper);
  estimate.savings.push_back(none);
  ShowEstimate();
  EXPECT_TRUE(page.LifeNote.visible);
  EXPECT_EQ(page.LifeNote.text,
            "Over 10 years at 8.0 %, against Outlet Damper Control: net present value $ 8,130, internal rate of "
            "return 21.4 %, discounted payback 5.0 years.");
  // With no installed control the line spoke of the first saving; now it names the installed one,
  // although that stands second. The life figures were computed above and are not renewed here, so
  // the changed price rise affects the wording alone.
  estimate.installed = ComparedMethod::NoControl;
  estimate.life.priceRise = 2.5;
  ShowEstimate();
  // 74 is the length of the expected beginning; a changed wording needs a changed length.
  EXPECT_EQ(page.LifeNote.text.substr(0, 74),
            "Over 10 years at 8.0 %, price rise 2.5 % a year, against No Speed Control:");
  EXPECT_TRUE(page.LifeNote.text.ends_with(", discounted payback Never."));
  // One year takes the singular, and with a price rise of 0 that part of the sentence disappears.
  estimate.life = {1, 8, 0};
  ShowEstimate();
  EXPECT_TRUE(page.LifeNote.text.starts_with("Over 1 year at 8.0 %, against No Speed Control:"));
  EXPECT_EQ(page.CONTROL2.text, "No Speed Control (installed now)");
}

// A custom control's long title is cut where words follow it on the line, alike on the marked row
// and in the life line; the payback column and the cost list keep it whole.
TEST_F(EnergyResultsPageTest, ALongTitleIsCutWhereTheMarkOrTheLifeLineFollowsIt) {
  state.Custom1Selected = true;
  state.CustomTitle1Text = "Eddy Current Coupling Variable";  // 30 characters
  // Selects the first custom control, which therefore must be selected in the state as well to
  // have a row that can be marked.
  installedControl = 5;
  life = {15, 6.5, 3};
  Show(ApplicationCode::Fan);
  // The cut falls after a whole word: 21 characters remain and the ellipsis replaces " Variable".
  // The 15 characters of "Two-speed Motor" below stay uncut.
  EXPECT_EQ(page.CONTROL4.text, "Eddy Current Coupling\u2026 (installed now)");
  EXPECT_EQ(page.PAYBACK4.text, "Eddy Current Coupling Variable");
  EXPECT_NE(page.LifeNote.text.find(", against Eddy Current Coupling\u2026: "), std::string::npos);
  state.CustomTitle1Text = "Two-speed Motor";
  Show(ApplicationCode::Fan);
  EXPECT_EQ(page.CONTROL4.text, "Two-speed Motor (installed now)");
}

// The life line takes the CO2 line's place under the panel, and the CO2 line goes under it: with
// five rows both still end above the buttons (at 512).
TEST_F(EnergyResultsPageTest, TheLifeLineMovesTheCarbonLineDown) {
  state.Custom1Selected = state.Custom2Selected = true;
  life = {10, 8, 0};
  Show(ApplicationCode::Fan);
  ASSERT_TRUE(page.LifeNote.visible);
  // The life line starts 3 above the CO2 line's usual place of 481 for five rows, and the CO2 line
  // follows 17 below it.
  EXPECT_EQ(page.LifeNote.top, 478);
  EXPECT_EQ(page.CO2LABELMAIN.top, 495);
  // Clearing the life inputs must hide the line and also move the CO2 line back up, since the same
  // page is used again.
  life = {};
  Show(ApplicationCode::Fan);
  EXPECT_FALSE(page.LifeNote.visible);
  EXPECT_EQ(page.CO2LABELMAIN.top, 481);
}

}  // namespace
}  // namespace fvx
