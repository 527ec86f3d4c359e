/*
 * Drives the wizard through its event handlers, as a user would, and checks its fields, pages,
 * messages and charts against the worked example. FormShow fills the fields from the project state
 * and parameter table and runs a first estimate; later changes live in the fields until
 * FormDeactivate or a save writes them to the table. The fixture supplies the wizard, the state,
 * the table and the setup window, together with fakes that record dialogs, help topics and opened
 * windows. Tests therefore set up state and parameters before FormShow, and read the table after
 * the fields are stored.
 */
#include "core/analysis/TFANFORM.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "WizardFixture.h"
#include "core/format/NumberFormat.h"
#include "core/parameters/ParameterEntry.h"
#include "core/parameters/ParameterTable.h"
#include "core/shell/ProjectDocument.h"

namespace fvx {
namespace {

using TFANFORMTest = test::WizardFixture;

// Showing the wizard is enough to get results; no button is pressed. The figures hang together:
// 103,142 without speed control less 22,736 for the drive is the 80,406 saved, and 12000 / 52,304
// saved over the damper gives 0.229 years.
TEST_F(TFANFORMTest, ShowingTheWizardShowsTheProjectAndItsResults) {
  wizard.FormShow();
  EXPECT_EQ(wizard.A101.text, "24");
  EXPECT_EQ(wizard.A104.text, "10.00");
  EXPECT_EQ(wizard.A105.text, "150.0");
  EXPECT_EQ(wizard.A109.text, "12,000");
  EXPECT_EQ(wizard.DRIVEEFF.text, "97.00");
  EXPECT_EQ(wizard.Power_Label.text, "HP");
  EXPECT_EQ(wizard.CompanyIncentiveLabel.text, "$/HP");
  EXPECT_EQ(wizard.Currency_label2.text, "Cents");
  EXPECT_EQ(wizard.Caption, "Brennivaldatronics Ferravix, Active Project: Fan Application");
  EXPECT_EQ(wizard.PageControl1.activePageIndex, TFANFORM::PageCustomer);
  EXPECT_EQ(wizard.Label50.text, "100%");
  EXPECT_FALSE(wizard.LabelMustEqual100.visible);
  EXPECT_EQ(wizard.VAL1.text, "$ 22,736");
  EXPECT_EQ(wizard.VALUE1.text, "$ 80,406");
  EXPECT_EQ(wizard.PAYBACKVALUE2.text, "0.229 Years");
  EXPECT_EQ(wizard.VALUE3_CFP.text, "235,656");
  EXPECT_TRUE(wizard.Incentive01.checked);  // parameter 73 defaults to one-time
  EXPECT_FALSE(wizard.CBFP_SELECT.checked);
  EXPECT_TRUE(fake.dialogs.messages.empty());
}

// The field is captioned for what the application lifts or holds; a share above 0 reaches the
// drive's figures on Continue, and the page says so in one line.
TEST_F(TFANFORMTest, TheStaticShareIsCaptionedByApplicationAndNamedOnTheResults) {
  struct Case {
    ApplicationCode application;
    const char* caption;
    const char* note;
  };
  const Case cases[] = {
      {ApplicationCode::Fan, "Static Pressure :", "VFD figures include a static pressure of 30 %"},
      {ApplicationCode::Pump, "Static Head :", "VFD figures include a static head of 30 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    state.ApplicationCode = c.application;
    // The case before stored 30 through FormDeactivate, so the share goes back to 0 to show that
    // the note starts hidden.
    parameters.Entry(79)->value = 0;
    wizard.FormShow();
    EXPECT_EQ(wizard.StaticShareLabel.text, c.caption);
    EXPECT_EQ(wizard.A179.text, "0");
    EXPECT_FALSE(wizard.StaticShareNote.visible);
    wizard.PageControl1.activePageIndex = TFANFORM::PageSystem;
    wizard.A179.text = "30";
    wizard.CheckRange(wizard.A179);
    wizard.CONTINUECLICK();
    EXPECT_TRUE(wizard.StaticShareNote.visible);
    EXPECT_EQ(wizard.StaticShareNote.text, c.note);
    // Step 3 is 70 % flow: 0.7 x (0.3 + 0.7 x 0.49) = 0.4501 of the 150 HP. Continue has computed
    // this from the field, while the table gets the 30 from FormDeactivate below.
    EXPECT_NEAR(wizard.Computed().FiguresOf(ComparedMethod::Drive)->power[3], 0.4501 * 150, 1e-9);
    wizard.FormDeactivate();
    EXPECT_EQ(Parameter(79), 30);
  }
}

// All of this is set before FormShow, which reads it. FormShow also derives PowerFactor from the
// unit, so kilowatts bring it to 1.0. Parameter 73 is 0 for a yearly incentive and 1 for a
// one-time one.
TEST_F(TFANFORMTest, UnitsCurrencyAndApplicationFollowTheProject) {
  state.PowerUnitsKW = true;
  state.CurrencySymbol = "€";
  state.ApplicationCode = ApplicationCode::Pump;
  parameters.Entry(73)->value = 0;
  parameters.Entry(75)->value = 1;
  wizard.FormShow();
  EXPECT_EQ(wizard.Power_Label.text, "kW");
  EXPECT_EQ(state.PowerFactor, 1.0);
  EXPECT_EQ(wizard.CompanyIncentiveLabel.text, "€/kW");
  EXPECT_EQ(wizard.Caption, "Brennivaldatronics Ferravix, Active Project: Pump Application");
  EXPECT_EQ(wizard.FLOWM.text, "Payback Estimation: Pump Application ");
  EXPECT_TRUE(wizard.Incentive02.checked);
  EXPECT_FALSE(wizard.Incentive01.checked);
  EXPECT_TRUE(wizard.CBFP_SELECT.checked);
}

TEST_F(TFANFORMTest, TheFirstResultsShownUseTheProjectsIncentiveKind) {
  wizard.FormShow();  // an earlier project, one-time incentive
  parameters.Entry(73)->value = 0;
  parameters.Entry(8)->value = 10;
  // The second showing has to take over the incentive kind before it computes. With the one-time
  // kind left from the first showing the payback would be (12000 - 1500) / 80406 = 0.131 years.
  wizard.FormShow();
  EXPECT_TRUE(wizard.Incentive02.checked);
  EXPECT_EQ(wizard.PAYBACKVALUE1.text, "0.147 Years");  // 12000 / (80406 + 150 x 10)
}

TEST_F(TFANFORMTest, TheCaptionNamesTheApplicationEvenWithAWrongDutyTotal) {
  wizard.FormShow();
  state.ApplicationCode = ApplicationCode::Pump;
  // Parameter 19 is the last duty step, 0 by default, so 5 there lifts the total from 100 to 105.
  // The caption must change even though this total is not accepted.
  parameters.Entry(19)->value = 5;  // the duty cycle now totals 105
  wizard.FormShow();
  EXPECT_EQ(wizard.Caption, "Brennivaldatronics Ferravix, Active Project: Pump Application");
  EXPECT_EQ(wizard.Label50.text, "105%");
}

TEST_F(TFANFORMTest, LeavingAFieldClampsItWithABeep) {
  wizard.FormShow();
  // `modified`: the value shown differs from the one the project holds (24, 150, 10, 12000, 95, 0).
  struct Case {
    Edit* field;
    const char* typed;
    const char* shown;
    int beeps;
    bool modified;
    const char* note;
  };
  // The cases share one wizard and run in order. CheckRange leaves the table alone, so `modified`
  // is judged against the project's value and not the previous case: 30 is clamped to 24, which
  // the project already holds, and counts as no change. An accepted value also clears the note of
  // the case before.
  const Case cases[] = {
      {&wizard.A101, "30", "24", 1, false,
       "The value 30 is above the largest value allowed, 24, and was changed to it."},
      {&wizard.A101, "0", "1", 1, true, "The value 0 is below the smallest value allowed, 1, and was changed to it."},
      {&wizard.A101, "12", "12", 0, true, ""},
      {&wizard.A105, "0.2", "0.2", 0, true, ""},
      {&wizard.A105, "0.1", "0.2", 1, true,
       "The value 0.1 is below the smallest value allowed, 0.2, and was changed to it."},
      {&wizard.A105, "150", "150.0", 0, false, ""},
      {&wizard.A105, "6,000", "5,000.0", 1, true,
       "The value 6,000 is above the largest value allowed, 5,000.0, and was changed to it."},
      {&wizard.A104, "12.5", "12.50", 0, true, ""},
      {&wizard.A104, "10", "10.00", 0, false, ""},
      {&wizard.A109, "", "0", 0, true, ""},
      {&wizard.A106, "49", "50.0", 1, true,
       "The value 49 is below the smallest value allowed, 50.0, and was changed to it."},
      {&wizard.A105, "150.25", "150.3", 0, true, ""},
      {&wizard.A179, "95", "90", 1, true,
       "The value 95 is above the largest value allowed, 90, and was changed to it."},
      {&wizard.A179, "30", "30", 0, true, ""},
      {&wizard.A179, "", "0", 0, false, ""},
      {&wizard.A180, "5", "10", 1, true, "The value 5 is below the smallest value allowed, 10, and was changed to it."},
      {&wizard.A180, "160", "150", 1, true,
       "The value 160 is above the largest value allowed, 150, and was changed to it."},
      {&wizard.A180, "80", "80", 0, true, ""},
      {&wizard.A181, "90", "80", 1, true,
       "The value 90 is above the largest value allowed, 80, and was changed to it."},
      {&wizard.A181, "25", "25", 0, true, ""},
      // A shut-off head is none (0) or a pump's, from 105 % up.
      {&wizard.A182, "0", "0", 0, false, ""},
      {&wizard.A182, "50", "105", 1, true,
       "The value 50 is below the smallest value allowed, 105, and was changed to it."},
      {&wizard.A182, "105", "105", 0, true, ""},
      {&wizard.A182, "125", "125", 0, true, ""},
      {&wizard.A182, "350", "300", 1, true,
       "The value 350 is above the largest value allowed, 300, and was changed to it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " -> " + c.shown);
    // Both are reset for each case, because the beeps add up and the modified flag would stay set
    // from an earlier case.
    fake.dialogs.beeps = 0;
    state.ProjectModified = false;
    c.field->text = c.typed;
    wizard.CheckRange(*c.field);
    EXPECT_EQ(c.field->text, c.shown);
    EXPECT_EQ(fake.dialogs.beeps, c.beeps);
    EXPECT_EQ(state.ProjectModified, c.modified);
    EXPECT_EQ(wizard.LimitNote.text, c.note);
  }
  EXPECT_TRUE(fake.dialogs.messages.empty());
  EXPECT_EQ(Parameter(1), 24);  // the table learns the value only when the fields are stored
  wizard.FormDeactivate();
  // 12 was the last value put into A101 by the cases above; storing the fields carries it to the
  // table.
  EXPECT_EQ(Parameter(1), 12);
}

// Every number field takes its largest value as the user types it, with or without thousands
// separators, and one beyond it is taken back to the limit with the note.
TEST_F(TFANFORMTest, EveryNumberFieldTakesItsLargestValueTypedInFull) {
  wizard.FormShow();
  std::vector<Edit*> fields{&wizard.A101, &wizard.A102, &wizard.A103, &wizard.A104, &wizard.A105,
                            &wizard.A106, &wizard.A108, &wizard.A109, &wizard.A179};
  for (Edit* duty : wizard.DutyFields()) fields.push_back(duty);
  for (Edit* field : fields) {
    // The tag of a field is the number of its parameter, which supplies the limit and the decimals
    // to format it with.
    const ParameterEntry* entry = parameters.Entry(field->tag);
    ASSERT_NE(entry, nullptr);
    // The length is taken from the grouped text, the longest form of the limit. For 1,000,000 that
    // is 9 characters, so the field must take at least 10, just enough for "10,000,000".
    const std::string largest = FormatGrouped(state, entry->Decimals(), entry->maximum);
    SCOPED_TRACE(largest);
    // A digit more reaches the range check whole: "10,000,000" is taken back, not cut to a value.
    EXPECT_GE(field->maxLength, static_cast<int>(largest.size()) + 1);
  }
  const struct {
    const char* typed;
    const char* shown;
    int beeps;
  } cases[] = {{"1000000", "1,000,000", 0}, {"1,000,000", "1,000,000", 0}, {"10,000,000", "1,000,000", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    fake.dialogs.beeps = 0;
    wizard.A109.text = c.typed;
    wizard.CheckRange(wizard.A109);
    EXPECT_EQ(wizard.A109.text, c.shown);
    EXPECT_EQ(fake.dialogs.beeps, c.beeps);
    // Continue reads the fields again for its estimate. A vfdCost of 1000000 shows that the
    // separators CheckRange put in are read back as grouping.
    wizard.CONTINUECLICK();
    EXPECT_EQ(wizard.Computed().vfdCost, 1000000);
  }
}

TEST_F(TFANFORMTest, OnlyARealChangeMarksTheProjectAndTellsTheMainWindow) {
  wizard.FormShow();
  state.ProjectModified = false;
  statusBarUpdates = 0;
  // Storing unchanged fields and choosing the kind already in force both go through the code that
  // marks changes, so they prove that it compares values first.
  wizard.FormDeactivate();    // storing the fields as shown
  wizard.Incentive01Click();  // the project's kind already
  EXPECT_FALSE(state.ProjectModified);
  EXPECT_EQ(statusBarUpdates, 0);

  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"yearly incentive", [&] { wizard.Incentive02Click(); }},
      {"carbon footprint",
       [&] {
         wizard.CBFP_SELECT.checked = true;
         wizard.CBFP_SELECTClick();
       }},
      {"duty reset of a project's own duty cycle",
       [&] {
         // The fields already show the default duty cycle, so the table is given 2 and 1 in place
         // of 1 and 2. The total stays 100, and the reset has a real difference from the project
         // to report.
         parameters.Entry(10)->value = 2;
         parameters.Entry(11)->value = 1;
         wizard.BitBtn19Click();
       }},
      {"typed and stored without leaving",
       [&] {
         // No CheckRange runs here: FormDeactivate has to notice the difference itself when it
         // stores the field.
         wizard.A103.text = "40";
         wizard.FormDeactivate();
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    wizard.FormShow();
    state.ProjectModified = false;
    statusBarUpdates = 0;
    c.change();
    EXPECT_TRUE(state.ProjectModified);
    // One change gives exactly one update, however many fields or parameters it touches.
    EXPECT_EQ(statusBarUpdates, 1);
    wizard.FormDeactivate();
    wizard.set_default_values();
    // set_default_values leaves the incentive kind as it is, so the kind and the carbon footprint
    // choice are put back by hand for the next case.
    parameters.Entry(73)->value = 1;
    parameters.Entry(75)->value = 0;
  }
}

TEST_F(TFANFORMTest, CommaDecimalLocale) {
  state.DecimalChar = ',';
  state.ThousandChar = '.';
  wizard.FormShow();
  // With a decimal comma this is twelve and a half. Taken as a grouping mark, the comma would make
  // it 125.
  wizard.A104.text = "12,5";
  wizard.CheckRange(wizard.A104);
  EXPECT_EQ(wizard.A104.text, "12,50");
  EXPECT_TRUE(wizard.KEYLOCK(U','));
  EXPECT_TRUE(wizard.KEYLOCK(U'.'));
}

// KEYLOCK returns true for a key the field may take. Backspace has to pass, or typing could not be
// corrected; the minus sign and "e" are refused, so neither a negative number nor an exponent can
// be typed.
TEST_F(TFANFORMTest, TheKeyFilterTakesDigitsSeparatorsAndBackspaceOnly) {
  for (const char32_t key : {U'0', U'9', U'.', U',', U'\b'}) EXPECT_TRUE(wizard.KEYLOCK(key)) << static_cast<int>(key);
  for (const char32_t key : {U'a', U'Z', U'-', U'+', U' ', U'e', U'ä', U'/'})
    EXPECT_FALSE(wizard.KEYLOCK(key)) << static_cast<int>(key);
}

TEST_F(TFANFORMTest, ADutyTotalOtherThan100BlocksEveryWayOn) {
  wizard.FormShow();
  wizard.PageControl1.activePageIndex = TFANFORM::PageSystem;
  // Nine tens and a 9 make 99, one short of the total needed.
  SetDuty({"10", "10", "10", "10", "10", "10", "10", "10", "10", "9"});
  wizard.A110Exit(wizard.A119);
  EXPECT_EQ(wizard.Label50.text, "99%");
  EXPECT_EQ(wizard.Label50.colour, colours::Red);
  EXPECT_TRUE(wizard.LabelMustEqual100.visible);
  EXPECT_EQ(wizard.Charts.DutyChart.series.front().colour, colours::Red);
  EXPECT_EQ(ErrorBoxes(), 0);  // leaving a field only shows the total
  // The duty chart keeps the duty cycle of the last computation: 24 % of the time at 60 % flow.
  EXPECT_EQ(wizard.Charts.DutyChart.series.front().points.at(6), (ChartPoint{60, 24}));

  wizard.CONTINUECLICK();
  ASSERT_EQ(ErrorBoxes(), 1);
  EXPECT_EQ(fake.dialogs.messages.back().text,
            "Total Duty Cycle Percentages should equal 100%\nPercentages entered currently equal: 99%");
  EXPECT_EQ(wizard.PageControl1.activePageIndex, TFANFORM::PageSystem);

  // Going back is held up by the wrong total just as going on is, and the page stays.
  wizard.GOBACKCLICK();
  EXPECT_EQ(ErrorBoxes(), 2);
  EXPECT_EQ(wizard.PageControl1.activePageIndex, TFANFORM::PageSystem);

  wizard.PageControl1.activePageIndex = TFANFORM::PageGraphs;  // a tab was clicked
  // A tab click has already switched the page when this handler runs, so it must put the page back
  // and not merely refuse to leave.
  wizard.PageControl1Change();
  EXPECT_EQ(wizard.PageControl1.activePageIndex, TFANFORM::PageSystem);
  EXPECT_EQ(ErrorBoxes(), 3);  // one box, shown from System Data
}

TEST_F(TFANFORMTest, AWrongTotalGivesNoBoxAwayFromSystemData) {
  wizard.FormShow();
  SetDuty({"50", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
  // Continue is still refused, but without a box, because the duty fields are not on the page
  // being shown.
  wizard.CONTINUECLICK();
  EXPECT_EQ(wizard.PageControl1.activePageIndex, TFANFORM::PageCustomer);
  EXPECT_EQ(ErrorBoxes(), 0);
}

TEST_F(TFANFORMTest, TheDutyResetRestoresTheTotalAndComputesAtOnce) {
  wizard.FormShow();
  SetDuty({"10", "10", "10", "10", "10", "10", "10", "10", "10", "9"});
  // Leaving the field first turns the total and the duty chart red, so the reset has something to
  // undo.
  wizard.A110Exit(wizard.A110);
  // A marker text: it can disappear only if the reset itself runs the estimate and fills the
  // results again.
  wizard.VAL1.text = "stale";
  wizard.BitBtn19Click();
  EXPECT_EQ(wizard.A114.text, "24");
  EXPECT_EQ(wizard.Label50.text, "100%");
  EXPECT_EQ(wizard.Label50.colour, colours::Black);
  EXPECT_EQ(wizard.Charts.DutyChart.series.front().colour, colours::Blue);
  EXPECT_EQ(wizard.VAL1.text, "$ 22,736");
}

TEST_F(TFANFORMTest, ContinueAndGoBackWalkThePages) {
  wizard.FormShow();
  for (int page = 1; page <= 4; ++page) {
    wizard.CONTINUECLICK();
    EXPECT_EQ(wizard.PageControl1.activePageIndex, page);
  }
  // On the last page Continue stays where it is.
  wizard.CONTINUECLICK();
  EXPECT_EQ(wizard.PageControl1.activePageIndex, TFANFORM::PageReport);
  for (int page = 3; page >= 0; --page) {
    wizard.GOBACKCLICK();
    EXPECT_EQ(wizard.PageControl1.activePageIndex, page);
  }
  EXPECT_EQ(wizard.modalResult, ModalResult::None);
  // Leaving the first page backwards closes the wizard through its modal result, which the walk
  // through the pages had left at None.
  wizard.GoBackStep1Click();
  EXPECT_NE(wizard.modalResult, ModalResult::None);
}

TEST_F(TFANFORMTest, ChangesOnSystemDataReachTheResultsOnContinue) {
  wizard.FormShow();
  wizard.PageControl1.activePageIndex = TFANFORM::PageSystem;
  wizard.A108.text = "10";
  wizard.Incentive02Click();
  // A173 carries the incentive kind as text at once; parameter 73 follows when the fields are
  // stored below.
  EXPECT_EQ(wizard.A173.text, "0");
  wizard.CONTINUECLICK();
  EXPECT_EQ(wizard.PageControl1.activePageIndex, TFANFORM::PageEstimation);
  // The result already uses the rate and kind from the fields, although nothing has been stored in
  // the table yet.
  EXPECT_EQ(wizard.PAYBACKVALUE1.text, "0.147 Years");  // 12000 / (80406 + 150 x 10)
  wizard.FormDeactivate();
  EXPECT_EQ(Parameter(73), 0);
  EXPECT_EQ(Parameter(8), 10);
}

TEST_F(TFANFORMTest, MethodButtonsOpenTheOverviewOfTheirMethod) {
  wizard.FormShow();
  struct Seen {
    ApplicationCode application;
    ControlMethod method;
  };
  std::vector<Seen> seen;
  // The overview reads its application and method from the state, so they are captured at the
  // moment the window opens. Returning Cancel closes it again at once.
  fake.windows.onShow[WindowId::TCALCREP] = [&] {
    seen.push_back({state.OverviewApplication, state.OverviewMethod});
    return ModalResult::Cancel;
  };
  // MethodButtonClick opens the method shown in the button's row, and the rows run by cost: VFD
  // 22,736, inlet vane 56,162, outlet damper 75,040, no speed control 103,142. If the worked
  // example's costs change order, the expected methods below change with them.
  wizard.MethodButtonClick(wizard.LINE1);  // the cheapest: the VFD
  wizard.MethodButtonClick(wizard.LINE2);  // the inlet vane
  wizard.MethodButtonClick(wizard.LINE3);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].method, ControlMethod::Vfd);
  EXPECT_EQ(seen[1].method, ControlMethod::VaneOrValve);
  EXPECT_EQ(seen[2].method, ControlMethod::OutletDamper);
  EXPECT_EQ(seen[0].application, ApplicationCode::Fan);

  wizard.MethodButtonClick(wizard.LINE4);  // no speed control explains itself
  ASSERT_EQ(fake.dialogs.messages.size(), 1u);
  EXPECT_EQ(fake.dialogs.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(fake.dialogs.messages[0].text, "No Speed Control: Energy Cost when the motor is running across the line.");
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TFANFORMTest, APumpValveOpensAsMethodThree) {
  state.ApplicationCode = ApplicationCode::Pump;
  wizard.FormShow();
  std::optional<ControlMethod> method;
  fake.windows.onShow[WindowId::TCALCREP] = [&] {
    method = state.OverviewMethod;
    EXPECT_EQ(state.OverviewApplication, ApplicationCode::Pump);
    return ModalResult::Cancel;
  };
  // LINE3Click and LINE4Click go by method and not by row: by cost a pump's valve, at 75,040,
  // would come second, after the drive.
  wizard.LINE3Click();
  EXPECT_EQ(method, ControlMethod::VaneOrValve);
  // Cleared so that the valve recorded above cannot pass for a window opened by the next click.
  method.reset();
  wizard.LINE4Click();  // a pump has no inlet vane
  EXPECT_EQ(method, std::nullopt);
}

TEST_F(TFANFORMTest, MethodButtonsDoNothingWithoutFiguresToShow) {
  wizard.FormShow();
  SetDuty({"50", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
  wizard.LINE2Click();
  EXPECT_TRUE(fake.windows.shown.empty());
  // The reset makes the duty total valid again, which leaves the curve value below as the sole
  // reason for the second refusal.
  wizard.BitBtn19Click();
  state.EfficiencyCurves[CurveVFDE][0] = 0;  // the VFD's hour cost cannot be computed
  wizard.LINE2Click();
  EXPECT_TRUE(fake.windows.shown.empty());
  // Both refusals are silent: a click that has nothing to show raises no message either.
  EXPECT_TRUE(fake.dialogs.messages.empty());
}

TEST_F(TFANFORMTest, AProjectWhoseComputationStopsShowsNoGraphOfTheProjectBefore) {
  wizard.FormShow();
  // Makes sure that the first project did fill this series; otherwise the empty charts below would
  // prove nothing.
  ASSERT_EQ(wizard.Charts.Charts[4].series[1].points.size(), 11u);
  state.EfficiencyCurves[CurveDE][3] = 0;  // the damper's 70 % step cannot be computed
  wizard.FormShow();
  for (int selection : {0, 1, 2}) {
    SCOPED_TRACE(selection);
    // Choosing a graph draws it anew, so points kept from the earlier project would come back here
    // if the stopped estimate had not dropped them.
    wizard.Charts.DrawSelectedGraph(selection);
    for (const Chart& chart : wizard.Charts.Charts) {
      for (const ChartSeries& series : chart.series) EXPECT_TRUE(series.points.empty()) << chart.name;
    }
  }
}

// A curve value of 0 blanks every figure; the user hears which value, once per showing, however
// often the estimation runs again with it.
TEST_F(TFANFORMTest, AnUnusableCurveValueIsNamedOnceWhenTheEstimationRuns) {
  // Collects the warnings alone, so that messages of other kinds do not disturb the counts.
  const auto warnings = [this] {
    std::vector<std::string> texts;
    for (const auto& message : fake.dialogs.messages) {
      if (message.kind == MessageKind::Warning) texts.push_back(message.text);
    }
    return texts;
  };
  const std::string custom2 =
      "The efficiency of Custom Control 2 at 10% flow is 0 and cannot be used in the calculation. "
      "No energy figures are shown until it is changed in Program Setup.";
  state.EfficiencyCurves[CurveC2E][9] = 0;  // custom control 2 is not even selected
  wizard.FormShow();
  EXPECT_EQ(warnings(), std::vector<std::string>{custom2});
  EXPECT_EQ(wizard.VAL1.text, "-");
  // Moves on, back, to a tab and to a method button with the same value still at fault; the count
  // must stay at 1 throughout.
  wizard.CONTINUECLICK();
  wizard.CONTINUECLICK();
  wizard.GOBACKCLICK();
  wizard.PageControl1.activePageIndex = TFANFORM::PageGraphs;
  wizard.PageControl1Change();
  wizard.LINE2Click();
  EXPECT_EQ(warnings().size(), 1u);

  // With the custom curve repaired an estimate runs through. The fault that follows lies in
  // another curve and is told within the same showing.
  state.EfficiencyCurves[CurveC2E][9] = 1;
  wizard.CONTINUECLICK();
  state.EfficiencyCurves[CurveVFDE][0] = 0;
  wizard.CONTINUECLICK();
  ASSERT_EQ(warnings().size(), 2u);
  EXPECT_EQ(warnings()[1].substr(0, 47), "The efficiency of VFD / Inverter at 100% flow i");
  wizard.FormShow();
  EXPECT_EQ(warnings().size(), 3u) << "a new showing tells it again";
}

TEST_F(TFANFORMTest, CustomerTextsMarkTheProjectAndRefreshTheStatus) {
  wizard.FormShow();
  wizard.CustomerTextChanged(wizard.PROJECTNAME, "Cooling tower");
  EXPECT_EQ(wizard.PROJECTNAME.text, "Cooling tower");
  EXPECT_TRUE(state.ProjectModified);
  EXPECT_EQ(statusBarUpdates, 1);
  wizard.CustomerTextChanged(wizard.Faxfor, "0123");
  wizard.ResetStep1Click();
  for (const Edit* field : wizard.CustomerFields()) EXPECT_EQ(field->text, "");
  // Two single changes make 2, and the reset adds one for each of the two fields that held text.
  // Fields that were already empty add none.
  EXPECT_EQ(statusBarUpdates, 4);
  state.ProjectModified = false;
  // Everything is blank by now, so a second reset changes nothing and must not mark the project.
  wizard.ResetStep1Click();
  EXPECT_FALSE(state.ProjectModified);
}

// A project file keeps 60 characters of each customer text: a field takes no more, typed or put
// in, so what the user sees is what comes back from the file.
TEST_F(TFANFORMTest, ACustomerTextTakesNoMoreThanTheProjectFileKeeps) {
  std::string sixty;
  // 30 letters of one byte and 30 of two make 90 bytes, so a limit counted in bytes would cut this
  // text, at 60 bytes after 40 characters.
  for (int n = 0; n < 60; ++n) sixty += n % 2 ? "\xC3\x96" : "a";  // "Ö" counts as one character
  const std::pair<std::string, std::string> cases[] = {
      {sixty, sixty}, {sixty + "tail", sixty}, {"short", "short"}, {"", ""}};
  for (Edit* field : wizard.CustomerFields()) {
    EXPECT_EQ(field->maxLength, 60);
    for (const auto& [typed, kept] : cases) {
      wizard.CustomerTextChanged(*field, typed);
      EXPECT_EQ(field->text, kept);
    }
    // Leaves an overlong entry in the field, so the file below is written from a text that had to
    // be cut.
    wizard.CustomerTextChanged(*field, sixty + "tail");
  }
  ProjectDocument file(state, parameters, wizard, setup, fake.platform);
  const std::string path = testing::TempDir() + "/customer_texts.BFV";
  ASSERT_TRUE(file.WriteProjectFile(path));
  // The texts are emptied directly, so what the fields show afterwards can only come from the
  // file.
  for (Edit* field : wizard.CustomerFields()) field->text.clear();
  ASSERT_TRUE(file.ReadProjectFile(path, ReadMode::Load));
  for (const Edit* field : wizard.CustomerFields()) EXPECT_EQ(field->text, sixty);
  std::remove(path.c_str());
}

TEST_F(TFANFORMTest, ANewProjectResetsTheInputsAndKeepsTheSettings) {
  state.ApplicationCode = ApplicationCode::Pump;
  wizard.FormShow();
  wizard.A101.text = "8";
  wizard.A110.text = "0";
  wizard.Incentive02Click();
  wizard.CustomerTextChanged(wizard.Companyfor, "Acme");
  wizard.A179.text = "40";
  // An item's position in the list is not the number stored: the valve is item 2 here and is
  // stored as 4.
  wizard.A183.itemIndex = 2;  // a pump's throttling valve
  wizard.A184.text = "15";
  wizard.A186.text = "2.5";
  wizard.FormDeactivate();
  EXPECT_EQ(Parameter(79), 40);
  EXPECT_EQ(Parameter(83), 4);
  EXPECT_EQ(Parameter(84), 15);
  parameters.Entry(76)->value = 0.9f;
  // Resets the operating data and customer texts but not the settings: the incentive kind stays
  // yearly and parameter 76 keeps its 0.9.
  wizard.set_default_values();
  EXPECT_EQ(Parameter(1), 24);
  EXPECT_EQ(Parameter(79), 0);  // the static share is the project's, like its operating data
  for (int number = 83; number <= 86; ++number) EXPECT_EQ(Parameter(number), 0) << number;  // so is its life
  EXPECT_EQ(Parameter(10), 1);
  EXPECT_EQ(Parameter(73), 0);  // the incentive kind belongs to the settings block
  EXPECT_FLOAT_EQ(Parameter(76), 0.9f);
  EXPECT_EQ(wizard.Companyfor.text, "");
}

// "Installed now :" offers the methods the application compares, named as the page names them; a
// control the project names that is not compared now is listed too, so it is kept as it is. A
// custom control switched on in the setup joins the list, and the choice made stays.
TEST_F(TFANFORMTest, TheInstalledControlListsTheComparedMethodsAndKeepsTheProjectsChoice) {
  state.ApplicationCode = ApplicationCode::Pump;
  parameters.Entry(83)->value = 3;  // an inlet vane, which a pump does not compare
  wizard.FormShow();
  EXPECT_EQ(wizard.A183.items, (std::vector<std::string>{"Not given", "No Speed Control", "Throttling Valve Control",
                                                         "Inlet Vane Control"}));
  EXPECT_EQ(wizard.A183.itemIndex, 3);
  // Storing without touching the list must write the inlet vane back, even though a pump does not
  // compare it.
  wizard.FormDeactivate();
  EXPECT_EQ(Parameter(83), 3);
  wizard.A183.itemIndex = 1;
  // Stands in for a user who switches on and names the second custom control in the setup window.
  // The list is refilled once the window closes.
  fake.windows.onShow[WindowId::TMULTIP] = [&] {
    state.Custom2Selected = true;
    state.CustomTitle2Text = "Two-speed Motor";
    return ModalResult::Ok;
  };
  wizard.ReportLayoutClick();
  EXPECT_EQ(wizard.A183.items.back(), "Two-speed Motor");
  EXPECT_EQ(wizard.A183.items[wizard.A183.itemIndex], "No Speed Control");
  // Refilling the list is not a change to the project; A183Change, which stands for the user's own
  // choice, is what marks it.
  EXPECT_FALSE(state.ProjectModified);
  wizard.A183Change();
  EXPECT_TRUE(state.ProjectModified);
  wizard.FormDeactivate();
  EXPECT_EQ(Parameter(83), 1);
}

TEST_F(TFANFORMTest, TheCustomerNoteFollowsTheSetting) {
  state.ShowCustomerInfo = false;
  wizard.FormShow();
  EXPECT_TRUE(wizard.NOTE3.visible);
  int page = -1;
  fake.windows.onShow[WindowId::TMULTIP] = [&] {
    // Read while the window opens, since the page has to be chosen before the setup is shown. The
    // notes must then vanish when it closes, without another FormShow.
    page = setup.PageControl1.activePageIndex;
    state.ShowCustomerInfo = true;
    return ModalResult::Ok;
  };
  wizard.NOTE3Click();
  EXPECT_EQ(page, TMULTIP::PageReportLayout);
  EXPECT_FALSE(wizard.NOTE1.visible || wizard.NOTE2.visible || wizard.NOTE3.visible);
}

TEST_F(TFANFORMTest, CarbonSettingsRecomputeTheResults) {
  wizard.FormShow();
  int page = -1;
  fake.windows.onShow[WindowId::TMULTIP] = [&] {
    page = setup.PageControl1.activePageIndex;
    // Both options are set by hand, as nothing here clears the one when the other is checked.
    setup.CFP01.checked = false;
    setup.CFP02.checked = true;
    return ModalResult::Ok;
  };
  wizard.CFPButtonClick();
  EXPECT_EQ(page, TMULTIP::PageCarbonFootprint);
  EXPECT_EQ(
      wizard.CO2LABELMAIN.text,
      "Carbon Dioxide (CO2) savings estimation based on electricity produced from Natural Gas at 0.419 Lbs of CO2/kWh");
  EXPECT_EQ(wizard.VALUE1_CFP.text, "336,903");  // 804,064 kWh x 0.419
}

TEST_F(TFANFORMTest, SaveEstimationStoresTheFieldsFirst) {
  wizard.FormShow();
  // The field is neither left nor stored first, so 9000 reaches the table only if the save button
  // stores the fields itself.
  wizard.A109.text = "9000";
  wizard.BitBtn14Click();
  EXPECT_EQ(Parameter(9), 9000);
  EXPECT_EQ(saves, 1);
}

TEST_F(TFANFORMTest, HelpButtonsOpenTheirStep) {
  struct Case {
    void (TFANFORM::*click)();
    const char* topic;
  };
  // Each handler is called through a member pointer, and the fake help records the topic asked
  // for. The numbers in the handler names do not follow the steps: BitBtn10Click opens STEP6 and
  // BitBtn12Click STEP5.
  for (const Case& c : {Case{&TFANFORM::HelpStep1Click, "STEP1"}, Case{&TFANFORM::HelpClick, "STEP2"},
                        Case{&TFANFORM::BitBtn7Click, "STEP4"}, Case{&TFANFORM::BitBtn12Click, "STEP5"},
                        Case{&TFANFORM::BitBtn10Click, "STEP6"}}) {
    (wizard.*c.click)();
    EXPECT_EQ(fake.help.topics.back(), c.topic);
  }
}

TEST_F(TFANFORMTest, EveryBoundFieldFindsItsParameter) {
  // Parameters 1 to 19 have no gap, and the field found must carry the number asked for, because
  // range checks and limits rely on the tag. A number without a field, such as 20, gives null,
  // which callers must expect.
  for (int number = 1; number <= 19; ++number) EXPECT_EQ(wizard.FieldOfParameter(number)->tag, number) << number;
  EXPECT_EQ(wizard.A173.tag, 73);
  EXPECT_EQ(wizard.A175.tag, 75);
  EXPECT_EQ(wizard.A179.tag, 79);
  EXPECT_EQ(wizard.FieldOfParameter(20), nullptr);
}

}  // namespace
}  // namespace fvx
