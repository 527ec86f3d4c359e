// Reading plant logs into a measured duty cycle: layouts, times, value kinds, binning, weighting
// by time, gaps, rounding to 100 and the reasons a log gives no duty cycle.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "core/dutylog/DutyLogReader.h"
#include "core/dutylog/LargestRemainder.h"
#include "core/dutylog/LogLines.h"
#include "core/estimate/DriveOnSystemCurve.h"

namespace fvx {
namespace {

using Shares = std::array<int, 10>;  // 100 % flow first

// An all-digit text such as "3" picks the column by its number, other texts by its name.
DutyLogRequest Column(std::string column) {
  DutyLogRequest request;
  request.column = std::move(column);
  return request;
}
// The static share defaults to 0, a system curve without static head; it matters for speed and
// power readings.
DutyLogRequest Scaled(ReadingKind kind, double fullScale, double staticShare = 0) {
  DutyLogRequest request;
  request.scale = {kind, fullScale, staticShare};
  return request;
}
DutyLogRequest Ordered(DateOrder order) {
  DutyLogRequest request;
  request.dateOrder = order;
  return request;
}
// The given text marks a stopped drive in addition to readings at or below 0, which count as
// stopped anyway.
DutyLogRequest StoppedAt(std::string value) {
  DutyLogRequest request;
  request.stoppedValue = std::move(value);
  return request;
}

// Gives the outcome as it is, with its duty or its error, for the tests that expect a log to be
// refused.
DutyLogOutcome Read(const std::string& text, const DutyLogRequest& request = {}) {
  std::istringstream in(text);
  return ReadDutyLog(in, request);
}

// For logs that must give a duty cycle. The error is dereferenced only when the expectation fails,
// as GoogleTest evaluates the streamed message only then. After a failure an empty MeasuredDuty
// comes back, so the caller's own checks run on without touching a missing value.
MeasuredDuty Duty(const std::string& text, const DutyLogRequest& request = {}) {
  const DutyLogOutcome outcome = Read(text, request);
  EXPECT_FALSE(outcome.error) << "problem " << static_cast<int>(outcome.error->problem) << " at line "
                              << outcome.error->line;
  return outcome.duty.value_or(MeasuredDuty{});
}

// The readings run 5, 15 ... 95 and round half up to 10, 20 ... 100 %. The 8760 hours of 365 days
// are a multiple of ten, so each step gets 876 of them, exactly 10 %.
TEST(DutyLogReaderTest, AYearOfHourlyReadingsEvenlySpreadGivesTenPercentInEveryStep) {
  // The times go through the days of 2023 hour by hour.
  std::string log = "time,flow\n";
  int month = 1, day = 1;
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int hour = 0; hour < 8760; ++hour) {
    char line[64];
    std::snprintf(line, sizeof line, "2023-%02d-%02d %02d:00,%d\n", month, day, hour % 24, 10 * (hour % 10) + 5);
    log += line;
    // The day moves on only after hour 23, because && skips the increment at other hours. After
    // the last hour of December the month becomes 13, but the loop ends before it is used as an
    // index.
    if (hour % 24 == 23 && ++day > kDays[static_cast<std::size_t>(month - 1)]) {
      day = 1;
      ++month;
    }
  }
  const MeasuredDuty duty = Duty(log);
  EXPECT_EQ(duty.shares, (Shares{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
  EXPECT_TRUE(duty.timed);
  EXPECT_EQ(duty.readings, 8760);
  EXPECT_EQ(duty.stopped, 0);
  EXPECT_EQ(duty.gaps, 0);
  EXPECT_DOUBLE_EQ(duty.hoursPerYear, 8760);
}

// Flow above 100 % stays in the top step, and a flow just above 0 still runs in the 10 % step
// rather than counting as stopped. Only 0 and below are stopped.
TEST(DutyLogReaderTest, AReadingGoesToTheStepOfItsFlowRoundedHalfUp) {
  struct Row {
    const char* value;
    int step;  // 0 stopped, else 1 (10 %) ... 10 (100 %)
  };
  const Row rows[] = {
      {"100", 10}, {"95", 10},  {"94.99", 9}, {"150", 10}, {"15", 2}, {"14.99", 1},
      {"5", 1},    {"0.01", 1}, {"0", 0},     {"-3", 0},   {"55", 6}, {"54.9", 5},
  };
  const StepBorders borders = BordersOf(ReadingScale{});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    EXPECT_EQ(borders.StepOf(std::stod(row.value)), row.step);
    // The same in a log, beside a reading at 100 % that keeps the values read as percent.
    const MeasuredDuty duty = Duty(std::string("flow\n100\n") + row.value + "\n");
    EXPECT_EQ(duty.stopped, row.step == 0 ? 1 : 0);
    // Two readings without times weigh the same, 50 each. Both additions are needed for the rows
    // in step 10: the value then shares element 0 with the 100 % reading and makes it 100.
    if (row.step > 0) {
      Shares expected{};
      expected[0] += 50;
      expected[static_cast<std::size_t>(10 - row.step)] += 50;
      EXPECT_EQ(duty.shares, expected);
    }
  }
}

TEST(DutyLogReaderTest, SemicolonsWithDecimalCommasAreRead) {
  // The 13 can only be a day, so the dates need no chosen order. The quoted last value must lose
  // its quotes before its comma is read as a decimal point. Each reading weighs a quarter of an
  // hour, the last one by the median interval.
  const MeasuredDuty duty = Duty(
      "Zeit;Durchfluss\n"
      "13.03.2024 00:00;44,9\n"
      "13.03.2024 00:15;45,0\n"
      "13.03.2024 00:30;84,9\n"
      "13.03.2024 00:45;\"85,0\"\n");
  EXPECT_EQ(duty.column, "Durchfluss");
  EXPECT_EQ(duty.readings, 4);
  EXPECT_EQ(duty.skipped, 0);
  // 44,9 rounds down to 40 %, 45,0 up to 50 %, 84,9 to 80 % and 85,0 to 90 %.
  EXPECT_EQ(duty.shares, (Shares{0, 25, 25, 0, 0, 25, 25, 0, 0, 0}));
}

// The comma could pass for a separator, but the header names one column, so 12,5 is one value:
// 12.5 % goes to the 10 % step and 80,0 to the 80 % step.
TEST(DutyLogReaderTest, OneNamedColumnWithDecimalCommasIsOneColumn) {
  const MeasuredDuty duty = Duty("Durchfluss\n12,5\n80,0\n");
  EXPECT_EQ(duty.column, "Durchfluss");
  EXPECT_EQ(duty.shares, (Shares{0, 0, 50, 0, 0, 0, 0, 0, 0, 50}));
}

// The 50 % readings weigh 3 + 1 hours of 5, which is 80 %. Of the two intervals, 3 h and 1 h, the
// lower is taken as the median; their mean of 2 h would give 83 and 17 instead of 80 and 20.
TEST(DutyLogReaderTest, IrregularIntervalsWeighTheTimeToTheNextReading) {
  // 50 % for three hours, 80 % for one, then 50 % for the median interval of one hour.
  const MeasuredDuty duty = Duty(
      "time\tflow\n"
      "2024-05-01T00:00:00Z\t50\n"
      "2024-05-01T03:00:00Z\t80\n"
      "2024-05-01T04:00:00Z\t50\n");
  EXPECT_EQ(duty.shares, (Shares{0, 0, 20, 0, 0, 80, 0, 0, 0, 0}));
  EXPECT_EQ(duty.gaps, 0);
}

// Twelve hourly readings, at 30 % but the sixth at 70 %, those after the sixth `later` hours late.
std::string LogWithPause(int later) {
  std::string log = "time,flow\n";
  for (int i = 0; i < 12; ++i) {
    char line[64];
    // The sixth reading is at 05:00 and the seventh at 6 + later o'clock, so the interval between
    // them is later + 1 hours. The hours must stay below 24, as the date is fixed; with 5 the last
    // is 16:00.
    std::snprintf(line, sizeof line, "2024-01-01 %02d:00,%d\n", i < 6 ? i : i + later, i == 5 ? 70 : 30);
    log += line;
  }
  return log;
}

TEST(DutyLogReaderTest, AnIntervalOverFiveMediansIsAGapNotCountedAndReported) {
  // Six hours against a median of one: the 70 % before it counts nothing.
  const MeasuredDuty gap = Duty(LogWithPause(5));
  EXPECT_EQ(gap.gaps, 1);
  EXPECT_DOUBLE_EQ(gap.gapHours, 6);
  EXPECT_EQ(gap.gapLines, (std::vector<std::int64_t>{8}));
  EXPECT_EQ(gap.shares, (Shares{0, 0, 0, 0, 0, 0, 0, 100, 0, 0}));
  EXPECT_EQ(gap.readings, 12);
  // Five hours are five medians, still an interval: the 70 % weighs them.
  const MeasuredDuty pause = Duty(LogWithPause(4));
  EXPECT_EQ(pause.gaps, 0);
  // The 70 % reading weighs 5 hours and the eleven others one hour each, the last by the median: 5
  // of 16 is 31.25 % and 11 of 16 is 68.75 %, rounded to 31 and 69.
  EXPECT_EQ(pause.shares, (Shares{0, 0, 0, 31, 0, 0, 0, 69, 0, 0}));
}

TEST(DutyLogReaderTest, ReadingsOfOneInstantLeaveTheMedianToTheRealIntervals) {
  // Three readings of each quarter hour: the median interval is 15 minutes, not 0, so none is a gap.
  std::string log = "time,flow\n";
  for (int quarter = 0; quarter < 8; ++quarter) {
    for (int meter = 0; meter < 3; ++meter) {
      char line[64];
      std::snprintf(line, sizeof line, "2024-01-01 %02d:%02d,%d\n", quarter / 4, quarter % 4 * 15,
                    quarter < 4 ? 30 : 70);
      log += line;
    }
  }
  // The three readings of an instant have the same flow, so the result does not depend on which of
  // them carries the quarter hour. Four quarters at 30 % and four at 70 % give 50 each.
  const MeasuredDuty duty = Duty(log);
  EXPECT_EQ(duty.gaps, 0);
  EXPECT_EQ(duty.shares, (Shares{0, 0, 0, 50, 0, 0, 0, 50, 0, 0}));
}

TEST(DutyLogReaderTest, SharesTotalExactlyOneHundredByLargestRemainder) {
  // Thirds round to 33 each, 99 in all; the largest remainder gives the last point to the first.
  EXPECT_EQ(LargestRemainderPercent({1, 0, 0, 0, 1, 0, 0, 0, 0, 1}), (Shares{34, 0, 0, 0, 33, 0, 0, 0, 0, 33}));
  // The weights total 55, so the exact shares are 1.82, 3.64, 5.45, 7.27, 9.09, 10.91, 12.73,
  // 14.55, 16.36 and 18.18. Their whole parts add up to 95, and the five missing points go to the
  // largest fractions: the sixth, first, seventh, second and eighth.
  EXPECT_EQ(LargestRemainderPercent({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), (Shares{2, 4, 5, 7, 9, 11, 13, 15, 16, 18}));
  // On a tie the extra point goes to the earliest element, which is the 100 % step although its
  // reading comes last in the log.
  EXPECT_EQ(Duty("flow\n10\n50\n100\n").shares, (Shares{34, 0, 0, 0, 0, 33, 0, 0, 0, 33}));
}

// The stopped text matches without regard to case, and the 0 counts as stopped beside it. Two of
// four equal hours run, so the running share is 0.5 and the year has 0.5 * 8760 = 4380 running
// hours, while the shares still total 100 over the running time alone.
TEST(DutyLogReaderTest, StoppedReadingsCountAgainstTheRunningHoursNotTheShares) {
  const MeasuredDuty duty = Duty(
      "time,flow\n"
      "2024-01-01 00:00,0\n"
      "2024-01-01 01:00,OFF\n"
      "2024-01-01 02:00,60\n"
      "2024-01-01 03:00,60\n",
      StoppedAt("off"));
  EXPECT_EQ(duty.stopped, 2);
  EXPECT_EQ(duty.shares, (Shares{0, 0, 0, 0, 100, 0, 0, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(duty.runningShare, 0.5);
  EXPECT_DOUBLE_EQ(duty.hoursPerYear, 4380);
}

// The log has no header, so its first line is already a reading. As fractions the values are 95,
// 15 and 14.99 %, which go to the steps 100, 20 and 10 %; read as percent, all three would fall
// into the 10 % step.
TEST(DutyLogReaderTest, ValuesNoneAboveOneAreFractionsOfDesignFlow) {
  const MeasuredDuty duty = Duty("0.95\n0.15\n0.1499\n0\n");
  EXPECT_TRUE(duty.fraction);
  EXPECT_EQ(duty.stopped, 1);
  EXPECT_EQ(duty.shares, (Shares{34, 0, 0, 0, 0, 0, 0, 0, 33, 33}));
}

// The byte order mark and the carriage returns must not spoil the header or the values. The blank
// fourth line moves the line numbers on but is not counted as skipped. The others fail by a text
// value, an unreadable time, a missing field and a number with a letter after it.
TEST(DutyLogReaderTest, UnreadableLinesAreSkippedAndCountedByNumber) {
  const MeasuredDuty duty = Duty(
      "\xEF\xBB\xBFtime,flow\r\n"
      "2024-01-01 00:00,40\r\n"
      "2024-01-01 01:00,n/a\r\n"
      "\r\n"
      "yesterday,40\r\n"
      "2024-01-01 02:00\r\n"
      "2024-01-01 03:00,1e5x\r\n"
      "2024-01-01 04:00,40\r\n");
  EXPECT_EQ(duty.readings, 2);
  EXPECT_EQ(duty.skipped, 4);
  EXPECT_EQ(duty.skippedLines, (std::vector<std::int64_t>{3, 5, 6, 7}));
  EXPECT_EQ(duty.shares, (Shares{0, 0, 0, 0, 0, 0, 100, 0, 0, 0}));
}

TEST(DutyLogReaderTest, ALineLongerThanAnyReadingIsSkippedNotKept) {
  // Two characters over the limit. Without its trailing spaces the line would read as a valid 40,
  // so a 40 % share would show that it had been kept.
  const std::string endless = "40" + std::string(LogLines::kLongest, ' ');
  // The last long line has no line end, so the limit must also hold where the log stops.
  const MeasuredDuty duty = Duty("flow\n70\n" + endless + "\n70\n" + endless);
  EXPECT_EQ(duty.readings, 2);
  EXPECT_EQ(duty.skippedLines, (std::vector<std::int64_t>{3, 5}));
  EXPECT_EQ(duty.shares, (Shares{0, 0, 0, 100, 0, 0, 0, 0, 0, 0}));
}

TEST(DutyLogReaderTest, TheColumnIsNamedOrNumberedAndQuotedSeparatorsStayInTheirField) {
  const std::string log =
      "\"Stamp\";\"Flow; main\";\"Speed\"\n"
      "2024-01-01 00:00;20;30\n"
      "2024-01-01 01:00;20;30\n";
  // The name matches without regard to case, and the semicolon inside the quotes does not split
  // the heading; a split would also shift the numbers of the columns after it. Numbers count from
  // 1 and include the time column, so 3 is the speed.
  EXPECT_EQ(Duty(log, Column("flow; MAIN")).shares, (Shares{0, 0, 0, 0, 0, 0, 0, 0, 100, 0}));
  EXPECT_EQ(Duty(log, Column("3")).shares, (Shares{0, 0, 0, 0, 0, 0, 0, 100, 0, 0}));
  EXPECT_EQ(Duty(log, Column("3")).column, "Speed");
}

// Twelve days of hourly readings, dated day/month, and a thirteenth day after the first lines.
std::string DayMonthLog(bool withThirteenth) {
  std::string log = "date;flow\n";
  for (int hour = 0; hour < 12 * 24 + (withThirteenth ? 1 : 0); ++hour) {
    char line[64];
    std::snprintf(line, sizeof line, "%02d/01/2024 %02d:00;50\n", 1 + hour / 24, hour % 24);
    log += line;
  }
  return log;
}

// Days 1 to 12 of January read as valid dates in both orders, so without the thirteenth the reader
// refuses to choose and reports DateOrderUnknown. A single 13 in the first place settles the order
// for the whole log, including the lines before it.
TEST(DutyLogReaderTest, TheOrderOfDayAndMonthIsToldByTheDataOrChosen) {
  const MeasuredDuty told = Duty(DayMonthLog(true));
  EXPECT_EQ(told.skipped, 0);
  EXPECT_EQ(told.gaps, 0);
  const DutyLogOutcome unknown = Read(DayMonthLog(false));
  ASSERT_TRUE(unknown.error);
  EXPECT_EQ(unknown.error->problem, DutyLogProblem::DateOrderUnknown);
  EXPECT_EQ(Duty(DayMonthLog(false), Ordered(DateOrder::DayMonth)).gaps, 0);
  // Read month first, each day is the first of a month: eleven gaps, and 13/01 is no date.
  const MeasuredDuty monthFirst = Duty(DayMonthLog(true), Ordered(DateOrder::MonthDay));
  EXPECT_EQ(monthFirst.gaps, 11);
  EXPECT_EQ(monthFirst.skippedLines, (std::vector<std::int64_t>{290}));
}

// The readings are made with the drive model's own functions from known flows, and the reader must
// turn them back into those flows. Each of the ten steps gets two of the twenty readings, so 10 %
// each.
TEST(DutyLogReaderTest, SpeedAndPowerBecomeFlowThroughTheDrivesModel) {
  struct Row {
    ReadingKind kind;
    double staticShare;
  };
  for (const Row row : {Row{ReadingKind::SpeedHz, 0}, Row{ReadingKind::SpeedHz, 0.4}, Row{ReadingKind::PowerKw, 0},
                        Row{ReadingKind::PowerKw, 0.4}}) {
    SCOPED_TRACE(static_cast<int>(row.kind) * 10 + row.staticShare);
    const double full = row.kind == ReadingKind::SpeedHz ? 50 : 75;
    // One reading at each step's flow, and one a little below each border between two steps.
    std::string log = "value\n";
    for (int percent = 10; percent <= 100; percent += 10) {
      // The 4.99 stays just under the half-up border at 5, leaving room for std::to_string, which
      // keeps six decimals. At 100 % it gives a reading above full scale that still belongs to the
      // top step.
      for (const double flow : {percent / 100.0, (percent + 4.99) / 100.0}) {
        const long double share = row.kind == ReadingKind::SpeedHz ? DriveSpeedShare(flow, row.staticShare)
                                                                   : DrivePowerShare(flow, row.staticShare);
        log += std::to_string(static_cast<double>(share) * full) + "\n";
      }
    }
    const MeasuredDuty duty = Duty(log, Scaled(row.kind, full, row.staticShare));
    EXPECT_EQ(duty.shares, (Shares{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(duty.stopped, 0);
  }
  // Below the speed that lifts the static head there is no flow: the drive counts as stopped.
  EXPECT_EQ(Duty("hz\n30\n40\n", Scaled(ReadingKind::SpeedHz, 50, 0.4)).stopped, 1);
}

// The values divided by 120 are 100 % and 50 %, so half of the readings fall in each of these
// steps.
TEST(DutyLogReaderTest, AFlowInAUnitIsAShareOfItsFullScale) {
  EXPECT_EQ(Duty("m3/h\n120\n60\n", Scaled(ReadingKind::FlowUnit, 120)).shares,
            (Shares{50, 0, 0, 0, 0, 50, 0, 0, 0, 0}));
}

TEST(DutyLogReaderTest, ALogThatGivesNoDutyCycleSaysWhyAndWhere) {
  struct Row {
    const char* name;
    std::string log;
    DutyLogRequest request;
    DutyLogProblem problem;
    // The line that shows the problem, counted from 1 with the header, or 0 when the problem
    // belongs to the log or the request as a whole.
    std::int64_t line;
  };
  const Row rows[] = {
      {"empty", "", {}, DutyLogProblem::Empty, 0},
      {"blank lines only", "\n  \n\r\n", {}, DutyLogProblem::Empty, 0},
      {"a header only", "time,flow\n", {}, DutyLogProblem::NoReadings, 0},
      {"no numbers", "name,state\npump,on\npump,off\n", {}, DutyLogProblem::NoNumbers, 0},
      {"two columns of numbers", "flow,speed\n1,2\n", {}, DutyLogProblem::SeveralColumns, 0},
      {"no such column", "flow\n50\n", Column("speed"), DutyLogProblem::NoSuchColumn, 0},
      {"a column of text", "flow,state\n50,on\n60,on\n", Column("state"), DutyLogProblem::TextColumn, 2},
      {"times going back",
       "t,f\n2024-01-01 10:00,5\n2024-01-01 11:00,5\n2024-01-01 10:30,5\n",
       {},
       DutyLogProblem::TimeBack,
       4},
      {"over the full scale", "f\n100\n120.5\n", Scaled(ReadingKind::FlowUnit, 120), DutyLogProblem::OverFullScale, 3},
      {"no full scale", "f\n100\n", Scaled(ReadingKind::SpeedHz, 0), DutyLogProblem::NoFullScale, 0},
      {"always stopped", "f\n0\n-1\n", {}, DutyLogProblem::NothingRunning, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DutyLogOutcome outcome = Read(row.log, row.request);
    EXPECT_FALSE(outcome.duty);
    // Stops the test here on failure, as the next lines dereference the error.
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->problem, row.problem);
    EXPECT_EQ(outcome.error->line, row.line);
  }
  // When several columns hold numbers and none was asked for, the error carries their names so
  // that a caller can offer the choice.
  EXPECT_EQ(Read("flow,speed\n1,2\n").error->columns, (std::vector<std::string>{"flow", "speed"}));
  // A time going back is reported with both lines: the offending one, and in earlierLine the one
  // it falls behind.
  EXPECT_EQ(Read("t,f\n2024-01-01 10:00,5\n2024-01-01 09:00,5\n").error->earlierLine, 2);
}

}  // namespace
}  // namespace fvx
