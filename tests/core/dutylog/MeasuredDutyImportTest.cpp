// The dialog "Import Measured Duty Cycle" over the wizard: the log's columns offered, the kind of
// value and its scale, the histogram and counts, OK into the duty fields, Cancel without a trace.
#include <gtest/gtest.h>

#include <string>

#include "../analysis/WizardFixture.h"
#include "core/dutylog/MeasuredDutyImport.h"

namespace fvx::test {
namespace {

// The log has ISO times and four readings in the columns flow and speed. Half of the flow is at 40
// % and half at 90 %; the speeds are 30 and 45 Hz.
const std::string kTwoColumns = std::string(FERRAVIX_TEST_DATA) + "/duty_two_columns.tsv";

class MeasuredDutyImportTest : public WizardFixture {
 protected:
  MeasuredDutyImportTest() {
    wizard.FormShow();
    // Cleared after the wizard is shown, so that a modified project later in a test can only come
    // from what that test does.
    state.ProjectModified = false;
  }
  std::vector<std::string> DutyTexts() {
    std::vector<std::string> texts;
    for (const Edit* field : wizard.DutyFields()) texts.push_back(field->text);
    return texts;
  }
  // The bars run upwards by flow, the opposite of the duty fields: bar 4 is the 40 % step and bar
  // 9 the 90 % step, while the duty fields start at 100 %. The chart must already have a series.
  std::vector<double> Bars(const MeasuredDutyImport& dialog) {
    std::vector<double> bars;
    for (const ChartPoint& point : dialog.Histogram.series.front().points) bars.push_back(point.y);
    return bars;
  }
};

TEST_F(MeasuredDutyImportTest, BrowsingOffersTheColumnsAndShowsTheFirstOfNumbers) {
  MeasuredDutyImport dialog(wizard, state, fake.platform.dialogs);
  EXPECT_FALSE(dialog.OK.enabled);
  // The answer has to be queued before the click, as the fake file dialog gives it back during
  // BrowseClick.
  fake.dialogs.openFileAnswers.push_back(kTwoColumns);
  dialog.BrowseClick();
  EXPECT_EQ(dialog.LogFile.text, kTwoColumns);
  EXPECT_EQ(dialog.Column.items, (std::vector<std::string>{"flow", "speed"}));
  EXPECT_EQ(dialog.Column.itemIndex, 0);
  EXPECT_FALSE(dialog.DateOrder.visible);  // ISO times have one order
  EXPECT_EQ(Bars(dialog), (std::vector<double>{0, 0, 0, 0, 50, 0, 0, 0, 0, 50, 0}));
  EXPECT_TRUE(dialog.OK.enabled);
  EXPECT_NE(dialog.Counts.text.find("Readings: 4, of them stopped: 0"), std::string::npos) << dialog.Counts.text;
  // The histogram is only a preview: the duty fields keep their old values until OK.
  EXPECT_EQ(DutyTexts(), (std::vector<std::string>{"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"}));
}

TEST_F(MeasuredDutyImportTest, SpeedNeedsTheNominalFrequencyBeforeItGivesADutyCycle) {
  MeasuredDutyImport dialog(wizard, state, fake.platform.dialogs);
  dialog.OpenLog(kTwoColumns);
  // Setting the index alone is not enough; the handler is called after it, as a choice by the user
  // would do. Index 1 is the speed column, and kind 2 reads it as Hz.
  dialog.Column.itemIndex = 1;
  dialog.ColumnChange();
  dialog.Kind.itemIndex = 2;
  dialog.KindChange();
  EXPECT_TRUE(dialog.Scale.visible);
  EXPECT_EQ(dialog.ScaleLabel.text, "Nominal frequency (Hz):");
  EXPECT_TRUE(dialog.Problem.visible);
  EXPECT_EQ(dialog.Problem.text, "Give the motor's nominal frequency in Hz, above 0.");
  EXPECT_FALSE(dialog.OK.enabled);
  dialog.Scale.text = "50";
  dialog.ScaleExit();
  EXPECT_FALSE(dialog.Problem.visible);
  // 30 and 45 Hz of 50 are 60 % and 90 % of the flow on a curve without a static share.
  EXPECT_EQ(Bars(dialog), (std::vector<double>{0, 0, 0, 0, 0, 0, 50, 0, 0, 50, 0}));
}

// No log is opened: the scale is worked out from the wizard's own fields as soon as the kind is
// chosen. 150 * 0.7457 = 111.855 kW, divided by 0.95 * 0.97 = 0.9215, is 121.38, shown as 121.4.
TEST_F(MeasuredDutyImportTest, PowerIsScaledByWhatTheDriveDrawsAtFullFlow) {
  MeasuredDutyImport dialog(wizard, state, fake.platform.dialogs);
  dialog.Kind.itemIndex = 3;
  dialog.KindChange();
  // 150 HP of 0.7457 kW at 95 % motor and 97 % drive efficiency.
  EXPECT_EQ(dialog.Scale.text, "121.4");
}

TEST_F(MeasuredDutyImportTest, OkFillsTheDutyFieldsAndMarksTheProjectModified) {
  MeasuredDutyImport dialog(wizard, state, fake.platform.dialogs);
  dialog.OpenLog(kTwoColumns);
  dialog.TakeHours.checked = true;
  dialog.OKClick();
  EXPECT_EQ(dialog.modalResult, ModalResult::Ok);
  // The fields start at 100 % flow, so the 90 % share is the second and the 40 % share the
  // seventh. Steps without readings are written as 0 and replace the old values.
  EXPECT_EQ(DutyTexts(), (std::vector<std::string>{"0", "50", "0", "0", "0", "0", "50", "0", "0", "0"}));
  EXPECT_EQ(wizard.Label50.text, "100%");
  EXPECT_TRUE(state.ProjectModified);
  EXPECT_EQ(wizard.A101.text, "24");  // every reading runs
}

TEST_F(MeasuredDutyImportTest, CancelAndABadLogChangeNothing) {
  MeasuredDutyImport dialog(wizard, state, fake.platform.dialogs);
  dialog.OpenLog(std::string(FERRAVIX_TEST_DATA) + "/duty_backwards.csv");
  EXPECT_EQ(dialog.Problem.text, "Line 4: the time goes back from the time of line 3 (\"2024-06-01 00:30\").");
  EXPECT_FALSE(dialog.OK.enabled);
  // The handler itself must refuse while there is no duty cycle, as calling it directly passes by
  // the disabled button. The dialog then stays open with no result.
  dialog.OKClick();
  EXPECT_EQ(dialog.modalResult, ModalResult::None);
  // The same dialog takes a good log after the bad one, so the Cancel that follows has a valid
  // duty cycle to discard.
  dialog.OpenLog(kTwoColumns);
  dialog.CancelClick();
  EXPECT_EQ(dialog.modalResult, ModalResult::Cancel);
  EXPECT_EQ(DutyTexts(), (std::vector<std::string>{"1", "2", "9", "17", "24", "17", "13", "11", "6", "0"}));
  EXPECT_FALSE(state.ProjectModified);
  dialog.OpenLog("/nonexistent/plant.csv");
  EXPECT_EQ(dialog.Problem.text, "The log could not be opened: /nonexistent/plant.csv (No such file or directory)");
}

}  // namespace
}  // namespace fvx::test
